// What the choices and decisions did, as the player saw it: for each window (by its active
// code) and button, and for each decision code, how many times it was pressed and the sum of
// the changes of the tracked fields from just before the press to when the game ran on.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace risveglio::sim {

struct EffectSum {
  long long presses = 0;
  std::vector<double> changes;  // one sum per tracked field

  void Add(const std::vector<double>& change);
  void Merge(const EffectSum& other);
  double Mean(std::size_t field) const { return presses ? changes[field] / double(presses) : 0; }
};

class Effects {
 public:
  void AddChoice(std::string_view context, int choice, const std::vector<double>& change);
  void AddDecision(std::string_view code, const std::vector<double>& change);
  // Adds another game's effects; merging in a fixed order gives the same sums every time.
  void Merge(const Effects& other);

  // Null when never pressed.
  const EffectSum* Choice(std::string_view context, int choice) const;
  const EffectSum* Decision(std::string_view code) const;
  const std::map<std::string, std::array<EffectSum, 3>, std::less<>>& choices() const {
    return choices_;
  }
  const std::map<std::string, EffectSum, std::less<>>& decisions() const { return decisions_; }

 private:
  std::map<std::string, std::array<EffectSum, 3>, std::less<>> choices_;
  std::map<std::string, EffectSum, std::less<>> decisions_;
};

}  // namespace risveglio::sim
