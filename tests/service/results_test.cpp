// What the service does with a replay's outcome: a result ranks once, is answered the same
// when sent again, and every refusal changes nothing. The replay here is the outcome the test
// wrote (support/scripted_verifier.h); the rules' own replay is tested in replay_test.cpp.
#include <gtest/gtest.h>

#include "service/support/scripted_verifier.h"

namespace risveglio::service::testing {
namespace {

// In milliseconds, the unit of now_.
constexpr std::int64_t kHour = 3600 * 1000;

class ResultsTest : public LocalServiceTest {
 protected:
  // A game on a ticket, played for `days` and sent an hour later.
  Answer Played(const std::string& token, int days, std::string_view ending = "Toxic",
                std::string_view extra = "", bool daily = false) {
    // The clock must move between ticket and result, or the game would be refused as faster than
    // the rules can run. At 4.8 days a second an hour allows 17280 days, well over what the tests
    // play.
    auto [game, seed] = NewGame(token, daily);
    now_ += kHour;
    return service_->Result({token, ScriptedRecord(seed, days, ending, extra)}, game);
  }
  // A reply without a size gives -1, which cannot be taken for an empty board.
  std::int64_t Size(const std::string& board) {
    return std::int64_t(
        Json(service_->Leaderboard({}, board, "", false)).Find("size")->NumberOr(-1));
  }
  // "none" means the answer does not mention the board, so the game did not enter it.
  std::string Rank(const Answer& answer, const std::string& board) {
    sim::Value json = Json(answer);
    const sim::Value* rank = json.At({"boards", board, "rank"});
    return rank ? std::to_string(std::int64_t(*rank->number())) : "none";
  }
};

TEST_P(ResultsTest, AReplayedGameRanksOnceAndIsAnsweredTheSameAgain) {
  std::string token = NewPlayer();
  auto [game, seed] = NewGame(token);
  now_ += kHour;
  std::string record = ScriptedRecord(seed, 120, "Toxic");
  Answer first = service_->Result({token, record}, game);
  ASSERT_EQ(first.status, 200) << first.body;
  sim::Value answer = Json(first);
  EXPECT_EQ(*answer.Find("verified")->flag(), true);
  EXPECT_EQ(answer.Find("days")->NumberOr(0), 120);
  EXPECT_EQ(*answer.Find("ending")->text(), "Toxic");
  EXPECT_EQ(Rank(first, "days"), "1");
  // The offline mark is left out for a ticket's game, not sent as false.
  EXPECT_EQ(answer.Find("offline"), nullptr);

  // An hour has passed, so an equal body shows that the first answer was kept and not made anew.
  now_ += kHour;
  Answer again = service_->Result({token, record}, game);
  EXPECT_EQ(again.status, 200);
  EXPECT_EQ(again.body, first.body);
  EXPECT_EQ(Size("days"), 1);
}

TEST_P(ResultsTest, EachDifficultyHasItsOwnBoardBesideTheRulesOne) {
  std::string easy = NewPlayer(), hard = NewPlayer();
  // The extra text goes into the record as it is, so it starts with a comma. The easy game is sent
  // first, which is why the hard one, 200 days against 300, comes second on the shared board.
  Answer easyGame = Played(easy, 300), hardGame = Played(hard, 200, "Toxic", R"(,"difficulty":2)");
  EXPECT_EQ(Rank(easyGame, "days-easy"), "1");
  EXPECT_EQ(Rank(easyGame, "days-hard"), "none");
  EXPECT_EQ(Rank(hardGame, "days-hard"), "1") << "a hard game ranks among hard games";
  EXPECT_EQ(Rank(hardGame, "days-easy"), "none");
  EXPECT_EQ(Rank(hardGame, "days"), "2");
  EXPECT_EQ(Size("days"), 2);
  EXPECT_EQ(Size("days-easy"), 1);
  EXPECT_EQ(Size("days-hard"), 1);
}

// A rank is one more than the number of players strictly ahead. With a and c both on 300, b's best
// of 200 is third, not second, and sending 100 does not lower it. With 400 b goes first and the
// two on 300 share rank 2.
TEST_P(ResultsTest, RanksAreSharedByEqualDaysAndKeepEachPlayersBest) {
  std::string a = NewPlayer(), b = NewPlayer(), c = NewPlayer();
  EXPECT_EQ(Rank(Played(a, 300), "days"), "1");
  EXPECT_EQ(Rank(Played(b, 200), "days"), "2");
  EXPECT_EQ(Rank(Played(c, 300), "days"), "1");
  EXPECT_EQ(Rank(Played(b, 100), "days"), "3") << "a worse game keeps the best entry";
  EXPECT_EQ(Rank(Played(b, 400), "days"), "1");
  EXPECT_EQ(Size("days"), 3);
  // The second argument after the board limits the list: three players are ranked, two come back.
  sim::Value board = Json(service_->Leaderboard({}, "days", "2", false));
  const sim::Value::Array& top = *board.Find("top")->array();
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].Find("days")->NumberOr(0), 400);
  EXPECT_EQ(top[1].Find("days")->NumberOr(0), 300);
  EXPECT_EQ(top[1].Find("rank")->NumberOr(0), 2);
  sim::Value me = Json(service_->Leaderboard({c, ""}, "days", "", true));
  EXPECT_EQ(me.At({"me", "rank"})->NumberOr(0), 2);
}

TEST_P(ResultsTest, CareerBoardsRankTheFewestDaysAndTheDailyItsOwnGames) {
  std::string a = NewPlayer(), b = NewPlayer();
  Answer slow = Played(a, 900, "EVSOC14");
  EXPECT_EQ(Rank(slow, "influencer"), "1");
  EXPECT_EQ(Rank(slow, "politician"), "none");
  EXPECT_EQ(Rank(Played(b, 700, "EVSOC14"), "influencer"), "1");
  // Here fewer days are better: 800 replaces the same player's 900 but stays behind the other's
  // 700.
  EXPECT_EQ(Rank(Played(a, 800, "EVSOC14"), "influencer"), "2");
  Answer daily = Played(a, 50, "Toxic", "", true);
  EXPECT_EQ(Rank(daily, "daily-2027-01-01"), "1");
  EXPECT_EQ(Size("daily-2027-01-01"), 1);
  EXPECT_EQ(Size("politician"), 0);
}

// The first game answers EVSOC7 with 2 twice, counted once, and the second with 3, which makes
// [0,1,1]. Of the two achievement keys only Novizio is known; the other is dropped without
// refusing the game.
TEST_P(ResultsTest, TheReplaysAchievementsAreConfirmedAndItsAnswersCounted) {
  std::string a = NewPlayer(), b = NewPlayer();
  Played(
      a, 200, "Toxic",
      R"(,"achievements":["Novizio","NotAKey"],"answers":[["EVSOC7",2],["EVSOC7",2],["EVDIB1",1]])");
  Played(b, 200, "Toxic", R"(,"answers":[["EVSOC7",3]])");
  EXPECT_EQ(service_->Choices().body, R"({"EVDIB1":[1,0,0],"EVSOC7":[0,1,1]})")
      << "a game answering an event twice counts once";
  sim::Value me = Json(service_->Me({a, ""}));
  const sim::Value::Array& unlocks = *me.Find("achievements")->array();
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_EQ(*unlocks[0].Find("id")->text(), "PLACEHOLDER_ACHIEVEMENT_01");
  // An unlock found by a replay is confirmed, unlike one a player only reports.
  EXPECT_TRUE(*unlocks[0].Find("confirmed")->flag());
  EXPECT_EQ(me.At({"best", "days", "days"})->NumberOr(0), 200);
}

TEST_P(ResultsTest, AGameBegunOfflineRanksMarkedAndOnlyOnce) {
  std::string token = NewPlayer(), other = NewPlayer();
  // The seed comes from no ticket, so the record itself is what the service recognises when it is
  // sent again, also by another player.
  std::string record = ScriptedRecord(12345, 80);
  Answer first = service_->OfflineResult({token, record});
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_EQ(*Json(first).Find("offline")->flag(), true);
  EXPECT_EQ(service_->OfflineResult({token, record}).body, first.body);
  Answer copied = service_->OfflineResult({other, record});
  EXPECT_EQ(copied.status, 409) << "another player's record is not theirs to rank";
  EXPECT_EQ(Size("days"), 1);
  sim::Value board = Json(service_->Leaderboard({}, "days", "", false));
  EXPECT_TRUE(*(*board.Find("top")->array())[0].Find("offline")->flag());
}

TEST_P(ResultsTest, RefusalsSayWhyAndChangeNothing) {
  std::string token = NewPlayer(), other = NewPlayer();
  auto [game, seed] = NewGame(token);
  auto [othersGame, othersSeed] = NewGame(other);
  now_ += kHour;
  // `game` is the ticket the record is sent to. `day` is the day the refusal must name, with -1
  // for a refusal that names none.
  struct Case {
    const char* what;
    std::string game, record;
    int status;
    std::string error;
    int day;
  } cases[] = {
      {"unknown game", "nogame", ScriptedRecord(seed, 10), 404, "unknown game", -1},
      {"someone else's game", othersGame, ScriptedRecord(othersSeed, 10), 403, "another player",
       -1},
      {"not JSON", game, "{\"core\":", 400, "not a JSON object", -1},
      {"no seed", game, R"({"core":"0.1.0"})", 400, "seed", -1},
      {"another core", game, R"({"core":"0.0.7","seed":1})", 409, "0.0.7", -1},
      {"the seed changed", game, ScriptedRecord(seed + 1, 10), 422, "seed", 0},
      {"the replay disagrees", game,
       R"({"core":"0.1.0","seed":)" + std::to_string(seed) +
           R"(,"refuse":{"error":"the press of day 12 has no control","day":12}})",
       422, "day 12", 12},
      {"over the work limit", game, ScriptedRecord(seed, kReplayDayLimit + 1), 422, "limit",
       kReplayDayLimit},
      {"cannot be replayed", game,
       R"({"core":"0.1.0","seed":null,"inputs":"","replayable":false,"reason":"begun before records"})",
       422, "begun before records", 0},
  };
  // The cases share one ticket and run in order, so each also relies on the refusals before it
  // leaving that ticket open.
  for (const Case& c : cases) {
    Answer answer = service_->Result({token, c.record}, c.game);
    EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body;
    sim::Value body = Json(answer);
    // Stops here if there is no reason, since the next check reads through the pointer.
    ASSERT_NE(body.Find("error"), nullptr) << c.what;
    EXPECT_NE(body.Find("error")->text()->find(c.error), std::string::npos)
        << c.what << ": " << answer.body;
    const sim::Value* day = body.Find("day");
    // An absent day gives -1 and one that is not a number gives -2, so a malformed day cannot pass
    // for an absent one.
    EXPECT_EQ(day ? int(day->NumberOr(-2)) : -1, c.day) << c.what;
  }
  EXPECT_EQ(Size("days"), 0);
  EXPECT_EQ(service_->Choices().body, "{}");
  // The game's own record is still taken, and then no other for it.
  EXPECT_EQ(service_->Result({token, ScriptedRecord(seed, 10)}, game).status, 200);
  // The seed is right and the record is new, but the ticket already has its result: 409, and the
  // board keeps one entry.
  Answer second = service_->Result({token, ScriptedRecord(seed, 20)}, game);
  EXPECT_EQ(second.status, 409) << second.body;
  EXPECT_EQ(Size("days"), 1);
}

TEST_P(ResultsTest, ATicketsGameTakesTheTimeTheClockNeedsAtTheFastestSpeed) {
  std::string token = NewPlayer();
  auto [game, seed] = NewGame(token);
  // 480 ticks a second at the fastest speed: a day in 100 ticks, 48 days in ten seconds.
  now_ += 9999;
  // 48 days are 4800 ticks, or 10000 ms at 480 a second. At 9999 ms the game is one millisecond
  // too fast; at exactly 10000 it is taken, and the early refusal has not used up the ticket.
  Answer early = service_->Result({token, ScriptedRecord(seed, 48)}, game);
  EXPECT_EQ(early.status, 422) << early.body;
  EXPECT_EQ(Json(early).Find("day")->NumberOr(0), 48) << early.body;
  now_ += 1;
  EXPECT_EQ(service_->Result({token, ScriptedRecord(seed, 48)}, game).status, 200);
}

// Runs every test once on each database, so both must give the same ranks, ties and refusals.
INSTANTIATE_TEST_SUITE_P(Storages, ResultsTest,
                         ::testing::Values(Storage::kSqlite, Storage::kPostgres), PrintStorage);

}  // namespace
}  // namespace risveglio::service::testing
