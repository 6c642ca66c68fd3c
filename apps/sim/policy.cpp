/*
 * Turns the text of a rules file into a policy, then answers from it which button, decision or
 * video to press for a given state. Parsing gathers the fields the rules read into one list
 * without repeats, and rules refer to them by index. Binding maps those indices to snapshot slots
 * and has to come before any query made with a snapshot laid out in another order. Queries change
 * nothing in the policy; their only side effect is drawing from the caller's random source.
 */
#include "apps/sim/policy.h"

#include <fstream>
#include <sstream>

#include "apps/sim/builtin_policies.h"
#include "journal/campi_diario.h"
#include "numbers/float_chars.h"

namespace risveglio::sim {

namespace {

// The views point into `line`, so they are valid only as long as its characters are.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// The `<=` lets a trailing bar yield a last empty code: "a|" gives "a" and "", which Parse then
// refuses. The result always has at least one element.
std::vector<std::string> Alternatives(std::string_view word) {
  std::vector<std::string> codes;
  for (std::size_t at = 0; at <= word.size();) {
    const std::size_t bar = std::min(word.find('|', at), word.size());
    codes.emplace_back(word.substr(at, bar - at));
    at = bar + 1;
  }
  return codes;
}

// Scores closer than this count as equal, so rounding in the sums does not decide between them.
constexpr double kTie = 1e-9;

}  // namespace

// Adds the name on first sight, so a field used by several rules keeps one index. `bound_` does
// not grow here; Parse sizes it once all rules are read.
std::size_t Policy::FieldIndex(std::string_view name) {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i] == name) return i;
  fields_.emplace_back(name);
  return fields_.size() - 1;
}

std::optional<Policy> Policy::Parse(std::string name, std::string_view text, std::string* error) {
  Policy policy;
  policy.name_ = std::move(name);
  // Counts blank and comment lines too, so that errors name the line as an editor shows it.
  int number = 0;
  auto fail = [&](const std::string& what) {
    if (error) *error = policy.name_ + " line " + std::to_string(number) + ": " + what;
    return std::nullopt;
  };
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Without a '#', find gives npos and substr keeps the whole line.
    std::vector<std::string_view> words = Words(std::string_view(line).substr(0, line.find('#')));
    if (words.empty()) continue;
    const std::string_view keyword = words[0];
    if (keyword == "weight") {
      if (words.size() != 3) return fail("weight takes FIELD NUMBER");
      auto weight = numbers::ParseNumber<double>(words[2]);
      if (!weight) return fail("not a number: " + std::string(words[2]));
      // What a press did is the game journal's measure, of the fields it records.
      if (!CampoPerNome(words[1]))
        return fail("the journal does not record the change of " + std::string(words[1]));
      policy.weights_.push_back({policy.FieldIndex(words[1]), *weight});
    } else if (keyword == "choose") {
      auto choice = words.size() == 3 ? numbers::ParseNumber<double>(words[2]) : std::nullopt;
      // Compared before the cast to int, so 2.5 is refused rather than cut down to 2.
      if (!choice || (*choice != 1 && *choice != 2 && *choice != 3))
        return fail("choose takes CODE and a button 1, 2 or 3");
      // A later line for the same code replaces the earlier one.
      policy.fixed_[std::string(words[1])] = int(*choice);
    } else if (keyword == "decide" || keyword == "video") {
      if (words.size() < 2) return fail(std::string(keyword) + " takes what to press");
      Guarded rule{Alternatives(words[1]), {}};
      if (words.size() > 2) {
        if (words[2] != "if") return fail("expected \"if\" after " + std::string(words[1]));
        // Each term takes three words and its "and" a fourth, hence the step of 4. With "decide X
        // if aria < 3 and" there are 7 words: the term at 3 passes, then 7 + 3 > 7 reports the
        // unfinished condition.
        for (std::size_t at = 3;; at += 4) {
          if (at + 3 > words.size()) return fail("a condition is FIELD OP NUMBER [and …]");
          static const std::map<std::string_view, Op> kOps = {
              {"<", Op::kLess},          {"<=", Op::kLessEqual}, {">", Op::kGreater},
              {">=", Op::kGreaterEqual}, {"==", Op::kEqual},     {"!=", Op::kNotEqual}};
          auto op = kOps.find(words[at + 1]);
          if (op == kOps.end()) return fail("unknown comparison: " + std::string(words[at + 1]));
          auto value = numbers::ParseNumber<double>(words[at + 2]);
          if (!value) return fail("not a number: " + std::string(words[at + 2]));
          rule.when.push_back({policy.FieldIndex(words[at]), op->second, *value});
          if (at + 3 == words.size()) break;
          if (words[at + 3] != "and") return fail("expected \"and\"");
        }
      }
      for (const std::string& code : rule.codes)
        if (code.empty()) return fail("empty code in " + std::string(words[1]));
      (keyword == "decide" ? policy.decisions_ : policy.videos_).push_back(std::move(rule));
    } else {
      return fail("unknown rule: " + std::string(keyword));
    }
  }
  // Until Bind is called, each field maps to itself, as if snapshots followed the order of
  // `fields_`.
  policy.bound_.resize(policy.fields_.size());
  for (std::size_t i = 0; i < policy.bound_.size(); ++i) policy.bound_[i] = i;
  return policy;
}

std::optional<Policy> Policy::Load(std::string_view nameOrPath, std::string* error) {
  // Built-in names come first, so a file with the same name needs a path that differs, such as
  // "./random".
  for (const BuiltinPolicy& builtin : BuiltinPolicies())
    if (builtin.name == nameOrPath) return Parse(std::string(builtin.name), builtin.text, error);
  std::ifstream file{std::string(nameOrPath)};
  if (!file) {
    if (error) {
      *error = "no policy named " + std::string(nameOrPath) + " (built in:";
      for (std::string_view name : BuiltinNames()) *error += " " + std::string(name);
      *error += "; or the path of a rules file)";
    }
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  std::string name(nameOrPath);
  // Keeps what lies between the last slash and the first dot: "rules/my.v2.txt" becomes "my". With
  // no slash, npos + 1 wraps to 0 and nothing is cut. A name like ".txt" ends up empty and becomes
  // "rules".
  name = name.substr(name.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  return Parse(name.empty() ? "rules" : name, text.str(), error);
}

std::vector<std::string_view> Policy::BuiltinNames() {
  std::vector<std::string_view> names;
  for (const BuiltinPolicy& builtin : BuiltinPolicies()) names.push_back(builtin.name);
  return names;
}

// A field absent from `tracked` would keep its previous slot and read another field's value, hence
// the precondition.
void Policy::Bind(const std::vector<std::string>& tracked) {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    for (std::size_t j = 0; j < tracked.size(); ++j)
      if (tracked[j] == fields_[i]) bound_[i] = j;
}

// An empty list holds, which is how a rule without "if" always applies.
bool Policy::Holds(const std::vector<Term>& when, const std::vector<double>& state) const {
  for (const Term& term : when) {
    const double v = state[bound_[term.field]];
    bool holds = false;
    switch (term.op) {
      case Op::kLess:
        holds = v < term.value;
        break;
      case Op::kLessEqual:
        holds = v <= term.value;
        break;
      case Op::kGreater:
        holds = v > term.value;
        break;
      case Op::kGreaterEqual:
        holds = v >= term.value;
        break;
      case Op::kEqual:
        holds = v == term.value;
        break;
      case Op::kNotEqual:
        holds = v != term.value;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

// Means are looked up by snapshot slot, so the effects must have been recorded in the order given
// to Bind. Weights 2 and -1 with mean changes 3 and 4 score 2.
double Policy::Score(const EffectSum* effect) const {
  if (effect == nullptr) return 0;  // never seen: expect nothing
  double score = 0;
  for (const Weight& weight : weights_) score += weight.weight * effect->Mean(bound_[weight.field]);
  return score;
}

int Policy::Choose(std::string_view context, const Effects* learned,
                   engine::ScriptedRandom& whim) const {
  // A fixed choice returns before any draw, leaving the random sequence untouched.
  if (auto it = fixed_.find(context); it != fixed_.end()) return it->second;
  if (!learns() || learned == nullptr) return whim.Range(1, 4);
  // The best scored button; a draw among equals.
  int best[3], ties = 0;
  double top = 0;
  for (int choice = 1; choice <= 3; ++choice) {
    const double score = Score(learned->Choice(context, choice));
    // `ties == 0` lets the first button set the mark even with a negative score. Scores 5, 5, 7
    // first fill `best` with 1 and 2; then 7 restarts the list and 3 is returned without a draw.
    if (ties == 0 || score > top + kTie) {
      top = score;
      ties = 0;
    } else if (score < top - kTie) {
      continue;
    }
    best[ties++] = choice;
  }
  return best[ties == 1 ? 0 : whim.Range(0, ties)];
}

std::string_view Policy::Decide(const std::vector<double>& state, const Effects* learned,
                                engine::ScriptedRandom& whim) const {
  for (const Guarded& rule : decisions_) {
    // The first rule that holds settles the matter, even when it ends up choosing "none"; later
    // rules are not tried.
    if (!Holds(rule.when, state)) continue;
    std::size_t pick = 0;
    if (rule.codes.size() > 1 && learns() && learned) {
      std::vector<std::size_t> best;
      double top = 0;
      for (std::size_t i = 0; i < rule.codes.size(); ++i) {
        // Waiting is worth 0, so it wins when every other code scores below zero, and ties with a
        // code never seen in the survey.
        const double score = rule.codes[i] == "none" ? 0 : Score(learned->Decision(rule.codes[i]));
        if (best.empty() || score > top + kTie) {
          top = score;
          best.clear();
        } else if (score < top - kTie) {
          continue;
        }
        best.push_back(i);
      }
      pick = best[best.size() == 1 ? 0 : std::size_t(whim.Range(0, int(best.size())))];
    } else if (rule.codes.size() > 1) {
      pick = std::size_t(whim.Range(0, int(rule.codes.size())));
    }
    const std::string& code = rule.codes[pick];
    // The view points into the rule's own string, so the policy must outlive its use.
    return code == "none" ? std::string_view{} : std::string_view(code);
  }
  return {};
}

std::string_view Policy::Video(const std::vector<double>& state) const {
  for (const Guarded& rule : videos_)
    if (Holds(rule.when, state)) return rule.codes.front();
  return {};
}

}  // namespace risveglio::sim
