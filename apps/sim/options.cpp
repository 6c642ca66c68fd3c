/*
 * Turns the command line into Options in one pass from left to right. Flags without a value and
 * the list after --compare are handled first; the rest take exactly one value, and numbers go
 * through Whole for their range. The first mistake ends the parse with a message.
 */
#include "apps/sim/options.h"

#include <thread>

#include "numbers/float_chars.h"

namespace risveglio::sim {

// The defaults quoted here are only text: the thread count is set in ParseOptions and the rest in
// the option structs, so change them together.
const char* const kUsage =
    "usage: risveglio-sim [--games N] [--seed S] [--threads T] [--policy NAME|FILE]\n"
    "                     [--difficulty 1|2] [--max-days D] [--survey K] [--out DIR] [--quiet]\n"
    "       risveglio-sim --compare REPORT.json REPORT.json... [--out DIR]\n"
    "       risveglio-sim --check GOLDEN.json [--threads T]\n"
    "Plays N games (default 100) of a policy (random, careful, influencer, politician, or a\n"
    "rules file) and writes DIR/<policy>-d<difficulty>.json and .html. Each game is seeded\n"
    "from S (default 1) and its index, so the report does not depend on T (default: all\n"
    "cores). A game stops at day D (default 3650). A policy with weights first learns from\n"
    "K games of random play (default 200). --compare draws several reports on one page\n"
    "(DIR/compare.html); --check plays a golden file's study again and lists what moved.\n";

namespace {

// Both bounds are allowed, and value is written only on success: for --difficulty, 1 and 2 pass,
// while 3 returns false and leaves the setting alone.
template <class T>
bool Whole(const std::string& text, T& value, T low, T high) {
  const std::optional<T> number = numbers::ParseNumber<T>(text);
  if (!number || *number < low || *number > high) return false;
  value = *number;
  return true;
}

}  // namespace

// Needs a non-null error. A repeated option overwrites the earlier value, except --compare, which
// adds to its list.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string* error) {
  Options options;
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  options.study.threads = int(std::max(1u, std::thread::hardware_concurrency()));
  auto fail = [&](const std::string& what) {
    *error = what;
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help" || flag == "-h") {
      // Parsing goes on, so a mistake later in the line is still reported.
      options.help = true;
      continue;
    }
    if (flag == "--quiet") {
      options.quiet = true;
      continue;
    }
    if (flag == "--compare") {
      // Takes arguments up to the next one starting with "--". With --compare a.json b.json --out
      // d, it stops on b.json, and the outer loop moves on to --out.
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
        options.compare.push_back(args[++i]);
      if (options.compare.empty()) return fail("--compare takes report files");
      continue;
    }
    if (i + 1 == args.size()) return fail(flag + " takes a value");
    const std::string& value = args[++i];
    // Stays true for the text options, which are stored unchecked.
    bool good = true;
    if (flag == "--games")
      good = Whole(value, options.study.games, 1, 10'000'000);
    else if (flag == "--seed")
      good = Whole<std::uint64_t>(value, options.study.seed, 0, UINT64_MAX);
    else if (flag == "--threads")
      good = Whole(value, options.study.threads, 1, 1024);
    else if (flag == "--difficulty")
      good = Whole(value, options.study.difficulty, 1, 2);
    else if (flag == "--max-days")
      good = Whole(value, options.study.maxDays, 1, 1'000'000);
    else if (flag == "--survey")
      good = Whole(value, options.study.survey, 0, 10'000'000);
    else if (flag == "--policy")
      options.policy = value;
    else if (flag == "--out")
      options.out = value;
    else if (flag == "--check")
      options.check = value;
    else
      return fail("unknown option " + flag);
    if (!good) return fail("bad value for " + flag + ": " + value);  // NOLINT: once, on the way out
  }
  return options;
}

}  // namespace risveglio::sim
