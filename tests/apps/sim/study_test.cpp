#include "apps/sim/study.h"

#include <gtest/gtest.h>

#include "apps/sim/report.h"

namespace risveglio::sim {
namespace {

// A policy that learns, so the survey's games and the merge of what they taught are covered.
std::string ReportOf(int threads) {
  StudyOptions options;
  options.games = 10;
  options.maxDays = 200;
  options.survey = 5;
  options.seed = 42;
  options.threads = threads;
  const StudyResult result = RunStudy(options, *Policy::Load("careful", nullptr));
  return BuildReport(options, "careful", result).Write();
}

TEST(Study, SameCommandGivesTheSameBytesOnAnyNumberOfThreads) {
  const std::string once = ReportOf(1);
  EXPECT_EQ(ReportOf(1), once);
  EXPECT_EQ(ReportOf(4), once);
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
