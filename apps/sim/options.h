// The simulator's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "apps/sim/study.h"

namespace risveglio::sim {

struct Options {
  StudyOptions study;
  std::string policy = "random";
  std::string out = ".";
  std::vector<std::string> compare;  // report files to draw on one page
  std::string check;                 // a golden file to play again and compare
  bool quiet = false;
  bool help = false;
};

extern const char* const kUsage;

// Nothing, with `error` set, when the arguments are wrong.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error);

}  // namespace risveglio::sim
