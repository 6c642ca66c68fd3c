// risveglio-sim: balance studies of the game, played on the real scenes by simulated players.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "apps/sim/golden.h"
#include "apps/sim/html_report.h"
#include "apps/sim/options.h"
#include "apps/sim/player.h"
#include "apps/sim/progress.h"
#include "apps/sim/report.h"

namespace risveglio::sim {

namespace {

// The stream is closed before it is tested, because buffered text may reach the disk only at the
// close and a full disk shows up just then. Binary mode keeps line ends the same on each platform.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();
  if (!file) std::cerr << "risveglio-sim: cannot write " << path.string() << "\n";
  return bool(file);
}

// Success is judged by the error code, not by the result of create_directories, which is false
// when the directory already exists.
bool MakeDirectory(const std::string& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) std::cerr << "risveglio-sim: cannot create " << dir << ": " << error.message() << "\n";
  return !error;
}

// Takes only the golden file and the thread count from the options. A balance that moved gives
// exit code 1, so a script can tell it from an unchanged one.
int Check(const Options& options) {
  const std::vector<std::string> moved = CheckGolden(options.check, options.study.threads);
  if (moved.empty()) {
    std::cout << options.check << ": the balance is as recorded\n";
    return 0;
  }
  std::cout << options.check << ": the balance moved:\n";
  for (const std::string& line : moved) std::cout << "  " << line << "\n";
  return 1;
}

// Reads every report before it writes anything, so one bad file ends the run with no page made.
int Compare(const Options& options) {
  std::vector<Value> reports;
  for (const std::string& path : options.compare) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // Stands for a file that did not open, since Parse is not run then and has no message of its
    // own to give.
    std::string error = "cannot read the file";
    std::optional<Value> report = file ? Value::Parse(text.str(), &error) : std::nullopt;
    if (!report) {
      std::cerr << "risveglio-sim: " << path << ": " << error << "\n";
      return 1;
    }
    reports.push_back(std::move(*report));
  }
  if (!MakeDirectory(options.out)) return 1;
  const auto page = std::filesystem::path(options.out) / "compare.html";
  if (!WriteFile(page, HtmlReport(reports))) return 1;
  std::cout << "wrote " << page.string() << "\n";
  return 0;
}

// Exit code 2 means the policy cannot be used, 1 that the results could not be written.
int Study(const Options& options) {
  std::string error;
  std::optional<Policy> policy = Policy::Load(options.policy, &error);
  if (!policy) {
    std::cerr << "risveglio-sim: " << error << "\n";
    return 2;
  }
  // Tested before the first game, so a misspelt field costs one scene load and not a whole study.
  if (std::string field = UnknownField(*policy); !field.empty()) {
    std::cerr << "risveglio-sim: policy " << policy->name() << " reads " << field
              << ", which the game has no numeric field of that name for\n";
    return 2;
  }
  // Copied now because the policy is moved into RunStudy below, while the name is still needed for
  // the report and the file names.
  const std::string name = policy->name();
  StudyResult result;
  {
    // The inner block ends the bar's life before the summary is printed. The callback refers to
    // the bar, so it must not outlive this block.
    ProgressBar bar;
    Progress progress;
    if (!options.quiet) progress = [&bar](int done, int total) { bar(done, total); };
    result = RunStudy(options.study, std::move(*policy), progress);
  }
  const Value report = BuildReport(options.study, name, result);
  if (!MakeDirectory(options.out)) return 1;
  // Policy careful at difficulty 2 gives careful-d2, so studies that differ only in seed or number
  // of games overwrite each other in the same directory.
  const std::string stem = name + "-d" + std::to_string(options.study.difficulty);
  const auto json = std::filesystem::path(options.out) / (stem + ".json");
  const auto html = std::filesystem::path(options.out) / (stem + ".html");
  if (!WriteFile(json, report.Write()) || !WriteFile(html, HtmlReport({report}))) return 1;

  // Threads beyond the number of games have nothing to play: 8 threads for 3 games and no survey
  // count as 3 in the rate per thread.
  const int threads = std::min(options.study.threads, result.surveyGames + options.study.games);
  const double perSecond = result.seconds > 0 ? double(result.daysPlayed) / result.seconds : 0;
  if (!options.quiet) {
    std::printf("%s, difficulty %d: %d games", name.c_str(), options.study.difficulty,
                options.study.games);
    if (result.surveyGames) std::printf(" after %d survey games", result.surveyGames);
    std::printf("; median %.0f days\n", report.At({"length", "median"})->NumberOr(0));
    std::printf("wrote %s and %s\n", json.string().c_str(), html.string().c_str());
  }
  // Printed even with --quiet, which silences only the progress bar and the summary above.
  std::printf(
      "timing: %lld game days in %.3f s on %d threads: %.0f days/s, %.0f days/s per thread\n",
      result.daysPlayed, result.seconds, threads, perSecond, perSecond / threads);
  return 0;
}

}  // namespace

}  // namespace risveglio::sim

int main(int argc, char** argv) {
  using namespace risveglio::sim;
  std::string error;
  std::optional<Options> options = ParseOptions({argv + 1, argv + argc}, &error);
  if (!options) {
    std::cerr << "risveglio-sim: " << error << "\n" << kUsage;
    return 2;
  }
  if (options->help) {
    std::cout << kUsage;
    return 0;
  }
  // When several modes are given, --check wins over --compare, and a study is played only when
  // neither is set.
  if (!options->check.empty()) return Check(*options);
  if (!options->compare.empty()) return Compare(*options);
  return Study(*options);
}
