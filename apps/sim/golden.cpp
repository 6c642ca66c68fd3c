/*
 * Replays the study described in a stored report and lists where the new report departs from the
 * old one. CheckGolden parses the file, rebuilds the options and policy through StudyOfReport,
 * runs the study, and hands both documents to Differences. A failure on the way comes back as a
 * one-line list, so an empty list means that the reports match.
 */
#include "apps/sim/golden.h"

#include <fstream>
#include <sstream>

#include "apps/sim/report.h"

namespace risveglio::sim {

namespace {

std::string Short(const Value& value) {
  std::string text = value.Write();
  text.pop_back();  // the final line break
  // A text over 60 bytes keeps its first 57 and gains three dots, which makes 60.
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  // Nested values are written over several lines, but a difference has to stay on one.
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

// A member's place in the document: "days.aria", or the key alone at the top.
std::string Member(const std::string& path, const std::string& key) {
  if (path.empty()) return key;
  std::string at = path;
  at += '.';
  at += key;
  return at;
}

// Walks both trees together, matching object members by key, so a changed member order alone gives
// no line. Members missing from `actual` are found in the first pass, members new in it in the
// second.
void Compare(const Value& expected, const Value& actual, const std::string& path,
             std::vector<std::string>& out, std::size_t limit) {
  if (out.size() >= limit) return;
  const std::string here = path.empty() ? "(document)" : path;
  if (const Value::Object* members = expected.object(); members && actual.object()) {
    for (const auto& [key, member] : *members) {
      const std::string at = Member(path, key);
      if (const Value* other = actual.Find(key))
        Compare(member, *other, at, out, limit);
      else if (out.size() < limit)
        out.push_back(at + ": " + Short(member) + " → (gone)");
    }
    for (const auto& [key, member] : *actual.object())
      if (!expected.Find(key) && out.size() < limit)
        out.push_back(Member(path, key) + ": (new) → " + Short(member));
    return;
  }
  // Arrays of unequal length, like values of different kinds, fall through to the comparison of
  // the whole text below and give a single line.
  if (const Value::Array* items = expected.array();
      items && actual.array() && items->size() == actual.array()->size()) {
    for (std::size_t i = 0; i < items->size(); ++i)
      Compare((*items)[i], (*actual.array())[i], path + "[" + std::to_string(i) + "]", out, limit);
    return;
  }
  if (expected.Write() != actual.Write())
    out.push_back(here + ": " + Short(expected) + " → " + Short(actual));
}

}  // namespace

std::optional<StudyOf> StudyOfReport(const Value& report) {
  const Value* study = report.Find("study");
  const Value* policy = study ? study->Find("policy") : nullptr;
  if (!policy || !policy->text()) return std::nullopt;
  StudyOf of{{}, *policy->text()};
  // Options absent from the study section, or not numeric there, keep the defaults of
  // StudyOptions; the policy alone is required.
  auto number = [&](std::string_view key, double fallback) {
    const Value* value = study->Find(key);
    return value ? value->NumberOr(fallback) : fallback;
  };
  of.options.games = int(number("games", of.options.games));
  of.options.seed = std::uint64_t(number("seed", double(of.options.seed)));
  of.options.difficulty = int(number("difficulty", of.options.difficulty));
  of.options.maxDays = int(number("maxDays", of.options.maxDays));
  of.options.survey = int(number("survey", of.options.survey));
  return of;
}

std::vector<std::string> Differences(const Value& expected, const Value& actual,
                                     std::size_t limit) {
  std::vector<std::string> out;
  Compare(expected, actual, "", out, limit);
  return out;
}

std::vector<std::string> CheckGolden(const std::string& path, int threads) {
  std::ifstream file(path);
  if (!file) return {"cannot read " + path};
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  std::optional<Value> golden = Value::Parse(text.str(), &error);
  if (!golden) return {path + ": " + error};
  std::optional<StudyOf> of = StudyOfReport(*golden);
  if (!of) return {path + ": no study section"};
  std::optional<Policy> policy = Policy::Load(of->policy, &error);
  if (!policy) return {path + ": " + error};
  // The thread count comes from the caller, as the study section is not asked for one.
  of->options.threads = threads;
  const StudyResult result = RunStudy(of->options, *policy);
  return Differences(*golden, BuildReport(of->options, of->policy, result));
}

}  // namespace risveglio::sim
