#include "apps/sim/study.h"

#include <gtest/gtest.h>

#include "apps/sim/report.h"

namespace risveglio::sim {
namespace {

std::string ReportOf(const std::string& policy, int threads) {
  StudyOptions options;
  options.games = 12;
  options.maxDays = 240;
  options.survey = 6;
  options.seed = 42;
  options.threads = threads;
  const StudyResult result = RunStudy(options, *Policy::Load(policy, nullptr));
  return BuildReport(options, policy, result).Write();
}

TEST(Study, SameCommandGivesTheSameBytesOnAnyNumberOfThreads) {
  for (const std::string policy : {"random", "careful"}) {
    const std::string once = ReportOf(policy, 1);
    EXPECT_EQ(ReportOf(policy, 1), once) << policy;
    EXPECT_EQ(ReportOf(policy, 4), once) << policy;
  }
}

TEST(Study, GamesRunToTheDayCapAndAreSampledAlongTheWay) {
  StudyOptions options;
  options.games = 2;
  options.maxDays = 30;
  const StudyResult result = RunStudy(options, *Policy::Load("random", nullptr));
  ASSERT_EQ(result.games.size(), 2u);
  for (const GameRecord& game : result.games) {
    EXPECT_EQ(game.ending, "dayCap");
    EXPECT_EQ(game.days, 30);
    EXPECT_EQ(game.samples.size(), 31u);     // days 0..30, every day
    EXPECT_EQ(game.samples.front()[0], 20);  // a new game's air
  }
  EXPECT_EQ(result.daysPlayed, 60);
}

}  // namespace
}  // namespace risveglio::sim
