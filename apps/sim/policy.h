// A way of playing, written as a few rules (the format is in apps/sim/README.md):
//   weight FIELD NUMBER           what the player values: a choice scores the sum of
//                                 weight × the change it made on average in the survey
//   choose CODE CHOICE            always press button CHOICE (1..3) in the window of CODE
//   decide CODE[|CODE…] [if …]    on a free week, the first rule whose condition holds is
//                                 taken; among several codes the best scored one, "none" to wait
//   video KIND [if …]             watch a rewarded video of KIND ("soldi", "followers",
//                                 "sponsor") once a day while the condition holds
// Conditions are FIELD OP NUMBER terms joined by "and"; OP is < <= > >= == !=.
// Without weights, choices and alternatives are picked at random.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/sim/effects.h"
#include "engine/scripted_random.h"

namespace risveglio::sim {

class Policy {
 public:
  // The rules of a text; nothing, with `error` naming the line, when one is malformed.
  static std::optional<Policy> Parse(std::string name, std::string_view text, std::string* error);
  // "random", "careful", "influencer", "politician", or a rules file by its path.
  static std::optional<Policy> Load(std::string_view nameOrPath, std::string* error);
  static std::vector<std::string_view> BuiltinNames();

  const std::string& name() const { return name_; }
  bool learns() const { return !weights_.empty(); }
  // Every field the rules read, in the order they first appear.
  const std::vector<std::string>& fields() const { return fields_; }

  // Binds the rules to the order of the fields in a snapshot; every name of fields() must be
  // in `tracked`.
  void Bind(const std::vector<std::string>& tracked);

  // The button (1..3) to press in the window opened under `context`.
  int Choose(std::string_view context, const Effects* learned, engine::ScriptedRandom& whim) const;
  // The decision code to press on a free week, or empty to take none today.
  std::string_view Decide(const std::vector<double>& state, const Effects* learned,
                          engine::ScriptedRandom& whim) const;
  // The kind of rewarded video to watch today, or empty.
  std::string_view Video(const std::vector<double>& state) const;

 private:
  enum class Op { kLess, kLessEqual, kGreater, kGreaterEqual, kEqual, kNotEqual };
  struct Term {
    std::size_t field;  // index into fields_, then into the bound snapshot
    Op op;
    double value;
  };
  struct Guarded {
    std::vector<std::string> codes;
    std::vector<Term> when;
  };
  struct Weight {
    std::size_t field;
    double weight;
  };

  std::size_t FieldIndex(std::string_view name);
  bool Holds(const std::vector<Term>& when, const std::vector<double>& state) const;
  double Score(const EffectSum* effect) const;

  std::string name_;
  std::vector<std::string> fields_;
  std::vector<std::size_t> bound_;  // fields_ index -> snapshot index
  std::vector<Weight> weights_;
  std::map<std::string, int, std::less<>> fixed_;
  std::vector<Guarded> decisions_;
  std::vector<Guarded> videos_;
};

}  // namespace risveglio::sim
