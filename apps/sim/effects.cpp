/*
 * Keeps running sums of field changes with their press counts, one per window button and one per
 * decision code. Single presses enter through Add, while Merge joins the tallies of whole games.
 * Presses and sums grow together, which is what lets Mean divide one by the other.
 */
#include "apps/sim/effects.h"

namespace risveglio::sim {

void EffectSum::Add(const std::vector<double>& change) {
  // Grows to the longest change seen, new slots starting at 0, so an empty sum takes its first
  // press without knowing the field count.
  if (changes.size() < change.size()) changes.resize(change.size());
  for (std::size_t i = 0; i < change.size(); ++i) changes[i] += change[i];
  ++presses;
}

void EffectSum::Merge(const EffectSum& other) {
  if (changes.size() < other.changes.size()) changes.resize(other.changes.size());
  for (std::size_t i = 0; i < other.changes.size(); ++i) changes[i] += other.changes[i];
  presses += other.presses;
}

void Effects::AddChoice(std::string_view context, int choice, const std::vector<double>& change) {
  if (choice < 1 || choice > 3) return;
  auto it = choices_.find(context);
  if (it == choices_.end())
    it = choices_.emplace(std::string(context), std::array<EffectSum, 3>{}).first;
  it->second[std::size_t(choice - 1)].Add(change);
}

void Effects::AddDecision(std::string_view code, const std::vector<double>& change) {
  auto it = decisions_.find(code);
  if (it == decisions_.end()) it = decisions_.emplace(std::string(code), EffectSum{}).first;
  it->second.Add(change);
}

void Effects::Merge(const Effects& other) {
  for (const auto& [context, sums] : other.choices_) {
    auto& mine = choices_[context];
    for (std::size_t i = 0; i < sums.size(); ++i) mine[i].Merge(sums[i]);
  }
  for (const auto& [code, sum] : other.decisions_) decisions_[code].Merge(sum);
}

const EffectSum* Effects::Choice(std::string_view context, int choice) const {
  auto it = choices_.find(context);
  if (it == choices_.end() || choice < 1 || choice > 3) return nullptr;
  const EffectSum& sum = it->second[std::size_t(choice - 1)];
  // A window's three sums are created together on its first press, so an untouched button has a
  // count of 0 and is reported as null.
  return sum.presses ? &sum : nullptr;
}

const EffectSum* Effects::Decision(std::string_view code) const {
  auto it = decisions_.find(code);
  return it == decisions_.end() ? nullptr : &it->second;
}

}  // namespace risveglio::sim
