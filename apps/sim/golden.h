// Golden balance files: a report committed with the code. Checking one plays the study its
// "study" section describes again and names what moved.
#pragma once

#include <string>
#include <vector>

#include "apps/sim/json_value.h"
#include "apps/sim/study.h"

namespace risveglio::sim {

// The study a report describes, and the policy it was played with.
struct StudyOf {
  StudyOptions options;
  std::string policy;
};
std::optional<StudyOf> StudyOfReport(const Value& report);

// Where `actual` differs from `expected`, as "path: expected → actual" lines, at most `limit`.
std::vector<std::string> Differences(const Value& expected, const Value& actual,
                                     std::size_t limit = 20);

// The differences between the golden file at `path` and the same study played now; a line
// saying what is wrong when the file cannot be read.
std::vector<std::string> CheckGolden(const std::string& path, int threads);

}  // namespace risveglio::sim
