/*
 * Checks the leaderboard rules as plain calls, with no service or database behind them. A name
 * maps to a board and its order, a finished game maps to the boards it enters, and an order turns
 * days into a place that sorts with the best first.
 */
#include "apps/service/boards.h"

#include <gtest/gtest.h>

namespace risveglio::service {
namespace {

// A challenge name needs a zero-padded date that exists: 29 February passes in 2028, a leap year,
// and fails in 2027. Names are case-sensitive.
TEST(Boards, NamesAreTheBoardsAndARealDaysChallenge) {
  struct Case {
    const char* name;
    bool known;
    Order order;
  } cases[] = {
      {"days", true, Order::kMostDays},
      {"days-easy", true, Order::kMostDays},
      {"days-hard", true, Order::kMostDays},
      {"influencer", true, Order::kFewestDays},
      {"politician", true, Order::kFewestDays},
      {"daily-2027-01-01", true, Order::kMostDays},
      {"daily-2028-02-29", true, Order::kMostDays},
      {"daily-2027-02-29", false, {}},
      {"daily-2027-1-01", false, {}},
      {"daily-", false, {}},
      {"Days", false, {}},
      {"toxic", false, {}},
      {"days-normal", false, {}},
  };
  for (const Case& board : cases) {
    std::optional<Board> named = BoardNamed(board.name);
    ASSERT_EQ(named.has_value(), board.known) << board.name;
    if (named) {
      EXPECT_EQ(named->order, board.order) << board.name;
    }
  }
}

TEST(Boards, AGameEntersTheDaysBoardsItsCareersAndItsChallenge) {
  // Joins the names in the order given, so the expectations fix that order too. An empty daily
  // stands for a game outside the challenge.
  auto names = [](std::string_view ending, std::string_view daily, int difficulty = 1) {
    std::string joined;
    for (const Board& board : BoardsFor(ending, daily, difficulty)) joined += board.name + " ";
    return joined;
  };
  EXPECT_EQ(names("Toxic", ""), "days days-easy ");
  EXPECT_EQ(names("Toxic", "", 2), "days days-hard ");
  EXPECT_EQ(names("EVSOC14", ""), "days days-easy influencer ");
  EXPECT_EQ(names("EVPOL16", "2027-01-01", 2), "days days-hard politician daily-2027-01-01 ");
}

TEST(Boards, TheBetterEntryHasTheLowerPlace) {
  Board most{"days", Order::kMostDays}, fewest{"influencer", Order::kFewestDays};
  EXPECT_LT(most.Place(300), most.Place(200));
  EXPECT_LT(fewest.Place(200), fewest.Place(300));
}

}  // namespace
}  // namespace risveglio::service
