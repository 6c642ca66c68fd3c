// `explain CODE`: one line that tells an event whole, from the tables the game plays by.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "apps/console/console.h"

namespace risveglio::console {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The console is fresh and no scene is loaded, so the answer cannot depend on a game in progress.
TEST(Explain, AnEventSaysItsWindowItsDrawsItsChoicesInWordsAndItsTextsInBothLanguages) {
  Console c;
  const std::string answer = c.Execute("explain EVSOC7");
  EXPECT_THAT(answer, StartsWith(R"({"code":"EVSOC7","window":"three choices",)"));
  // The closing bracket is part of the match, so a second draw listed for EVSOC7 would fail here.
  EXPECT_THAT(answer, HasSubstr(R"("draws":[{"roll":4,"when":"AMINF"}])"));
  // The third choice: the paid review, with the sell-out trait on a low roll.
  EXPECT_THAT(answer,
              HasSubstr(R"j(["roll 1 to 9","if the roll <= 2: (gain TRVEN; line TRVEN + 1; )j"
                        R"j(a green pop-up of the lines; achievement Venduto)","denaro +500",)j"));
  EXPECT_THAT(answer, HasSubstr(R"("EVSOC7_T":{"ITA":"Note di recensione","ENG":"Review notes"})"));
  EXPECT_EQ(answer.find('\n'), std::string::npos);
}

TEST(Explain, FollowUpsAreExplainedTooAndADrawnEventGivesItsOutcomesByRoll) {
  Console c;
  const std::string social = c.Execute("explain EVSOC2");
  EXPECT_THAT(social, HasSubstr(R"({"roll":5,"when":"not AMINF"})"));
  // The match stops at the opening bracket of the choices, leaving their content unchecked.
  EXPECT_THAT(
      social,
      HasSubstr(
          R"({"code":"EVSOC2SC1","from":"EVSOC2 choice 1","window":"three choices","choices":[)"));
  // Here the brace closes right after the window, so a drawn reaction must carry no choices field
  // after it.
  EXPECT_THAT(
      social,
      HasSubstr(R"({"code":"EVSOC2C3","from":"EVSOC2 choice 3","window":"one drawn reaction"})"));
  EXPECT_THAT(social, HasSubstr(R"("EVSOC2C3_1":{"ITA":)"));

  const std::string drawn = c.Execute("explain EVSOC3");
  EXPECT_THAT(drawn, HasSubstr(R"("window":"drawn outcome, bounds 30 and 60")"));
  // Bounds 30 and 60 put roll 30 in the band below and roll 60 in this one, hence 31-60.
  EXPECT_THAT(drawn, HasSubstr(R"({"rolls":"31-60","steps":[],"reactions":true})"));
  EXPECT_THAT(drawn, HasSubstr(R"("EVSOC3_2.1":{"ITA":)"));
}

TEST(Explain, ACodeNoTableKnowsIsRefused) {
  Console c;
  EXPECT_EQ(c.Execute("explain EVSOC99"), "error: no event, choices or outcomes of EVSOC99");
  EXPECT_EQ(c.Execute("explain"), "error: explain takes one event code");
  // EVSOC7 is a known code, so it is the second argument that causes the refusal.
  EXPECT_THAT(c.Execute("explain EVSOC7 EVSOC3"), StartsWith("error: "));
  // The same console must still answer a valid code after three refusals.
  EXPECT_THAT(c.Execute("explain EVSOC7"), Not(StartsWith("error")));
}

}  // namespace
}  // namespace risveglio::console
