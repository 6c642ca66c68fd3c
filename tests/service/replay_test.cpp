// Results replayed with the rules by the real service: records played on the console, sent
// whole and forged.
#include <gtest/gtest.h>

#include <array>
#include <future>
#include <map>
#include <set>
#include <thread>

#include "apps/console/console.h"
#include "core_version.h"
#include "engine/json.h"
#include "service/support/running_service.h"

namespace risveglio::service::testing {
namespace {

// A game of `seed` played on the console: `steps` times 100 frames and the first answer, on
// `difficulty` (1 easy, 2 hard).
struct Played {
  // JSON text ending in the closing brace, which Claimed relies on.
  std::string record;
  sim::Value replayed;  // the console's own replay of it
  sim::Value journal;   // the game's journal
};

// Seed, day and difficulty are set before the load, so the game begins with them. Difficulty 1 is
// not stored, as it is what a game gets without the setting.
Played Play(std::int64_t seed, int steps, int difficulty = 1) {
  console::Console console;
  console.Execute("seed " + std::to_string(seed));
  console.Execute("today 2026-03-01");
  if (difficulty != 1) console.Execute("store set Difficolta int " + std::to_string(difficulty));
  console.Execute("load 1");
  for (int i = 0; i < steps; ++i) {
    console.Execute("frame 100");
    console.Execute("press Scelta1");
  }
  // Record and journal are taken before the replay command, so they tell of the game just played
  // whatever the replay does to the console.
  Played played{console.Execute("record"), {}, {}};
  played.journal = sim::Value::Parse(console.Execute("journal")).value_or(sim::Value());
  std::string path = ::testing::TempDir() + "/record-" + std::to_string(seed) + ".json";
  FILE* file = std::fopen(path.c_str(), "w");
  std::fputs(played.record.c_str(), file);
  // The replay command reads the file by its path, so the buffered text has to be written out and
  // closed first.
  std::fclose(file);
  played.replayed = sim::Value::Parse(console.Execute("replay " + path)).value_or(sim::Value());
  return played;
}

// The record with what its game reached, as the page sends it.
std::string Claimed(const Played& played, std::int64_t extraDays = 0) {
  // The replay must have given days, ending and state, as each is read without a check. extraDays
  // raises only the claim, not what the inputs reach.
  std::string claims =
      ",\"days\":" +
      std::to_string(std::int64_t(played.replayed.Find("days")->NumberOr(0)) + extraDays) +
      ",\"ending\":" + engine::json::Quote(*played.replayed.Find("ending")->text()) +
      ",\"state\":" + engine::json::Quote(*played.replayed.Find("state")->text()) + "}";
  // Drops the record's closing brace and appends the claims with a new one: {"seed":7} becomes
  // {"seed":7,"days":5,"ending":...,"state":...}.
  return played.record.substr(0, played.record.size() - 1) + claims;
}

// `text` with every `from` written `to`.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the text just written, so a replacement that contains `from` is not
  // replaced again without end. Text without `from` comes back unchanged.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// A suite name of its own, so these tests are instantiated here apart from those written on
// ServiceTest itself.
class ReplayTest : public ServiceTest {};

TEST_P(ReplayTest, ATicketsGameRanksOnWhatItsReplayReached) {
  std::string token = service_->NewPlayer(), hardToken = service_->NewPlayer();
  Reply ticket = service_->Call("POST", "/v1/games", "", token);
  Reply hardTicket = service_->Call("POST", "/v1/games", "", hardToken);
  // The console plays the very seeds the tickets gave, since a ticket takes only a record of its
  // own seed.
  Played played = Play(std::stoll(ticket["seed"]), 5);
  Played hard = Play(std::stoll(hardTicket["seed"]), 5, 2);
  // Five game days take a second of real time at the fastest speed.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  std::string path = "/v1/games/" + ticket["game"] + "/result";
  Reply result = service_->Call("POST", path, Claimed(played), token);
  ASSERT_EQ(result.status, 200) << result.body;
  EXPECT_EQ(result["days"],
            std::to_string(std::int64_t(played.replayed.Find("days")->NumberOr(-1))));
  EXPECT_EQ(result.json.At({"boards", "days", "rank"})->NumberOr(0), 1);
  // Sending the same record again gets the stored answer and adds no entry, as the board size of 1
  // below shows.
  EXPECT_EQ(service_->Call("POST", path, Claimed(played), token).body, result.body);
  Reply board = service_->Call("GET", "/v1/boards/days?around=me", "", token);
  EXPECT_EQ(board["size"], "1");
  EXPECT_EQ(board.json.At({"me", "days"})->NumberOr(0), std::stoi(result["days"]));

  // The difficulty the replay played on picks the difficulty's board.
  Reply hardResult = service_->Call("POST", "/v1/games/" + hardTicket["game"] + "/result",
                                    Claimed(hard), hardToken);
  ASSERT_EQ(hardResult.status, 200) << hardResult.body;
  EXPECT_EQ(hardResult.json.At({"boards", "days-hard", "rank"})->NumberOr(0), 1);
  // The hard game enters no easy board, so each difficulty's board ends with one entry although
  // both games are on the same service.
  EXPECT_EQ(hardResult.json.At({"boards", "days-easy"}), nullptr);
  EXPECT_EQ(service_->Call("GET", "/v1/boards/days-easy")["size"], "1");
  EXPECT_EQ(service_->Call("GET", "/v1/boards/days-hard")["size"], "1");
}

TEST_P(ReplayTest, ForgedRecordsAreRefusedWithTheDayTheyDiffer) {
  std::string token = service_->NewPlayer();
  Played played = Play(7, 300);
  std::string days = std::to_string(std::int64_t(played.replayed.Find("days")->NumberOr(0)));
  // The game must be long enough for the altered inputs to lead somewhere else.
  ASSERT_GT(std::stoi(days), 100);
  std::string honest = Claimed(played);
  // `error` is a fragment the reason must contain, and an empty one accepts any reason. For the
  // claim of 40 extra days it is the days really reached: a game of 120 claiming 160 must be told
  // 120.
  struct Case {
    const char* what;
    std::string record;
    int status;
    std::string error;
  } cases[] = {
      {"the presses changed: the second answer each time", Replace(honest, "p6", "p7"), 422, ""},
      {"the seed changed", Replace(honest, "\"seed\":7", "\"seed\":8"), 422, ""},
      {"more days claimed than reached", Claimed(played, 40), 422, days},
      {"other rules' core version",
       Replace(honest, "\"core\":\"" + std::string(engine::kCoreVersion) + "\"",
               "\"core\":\"0.1.0+000000000000\""),
       409, "0.1.0+000000000000"},
      {"inputs that do not read", Replace(honest, "100p6 ", "100q6 "), 422, ""},
      {"a game begun from a save under way",
       Replace(played.record, "risveglio-save 1\\nend 0\\n",
               "risveglio-save 1\\n\\\"GIORNO\\\" int 3000\\nend 1\\n"),
       422, "new game"},
      {"a new game begun with cleaner air",
       Replace(played.record, "risveglio-save 1\\nend 0\\n",
               "risveglio-save 1\\n\\\"LINGUA\\\" string \\\"ITA\\\"\\n\\\"aria\\\" float "
               "100\\nend 2\\n"),
       422, "holds aria"},
  };
  // An edit of the honest record that matched nothing would be answered 200 and fail its case, so
  // the table also guards its own search strings.
  for (const Case& forged : cases) {
    Reply refused = service_->Call("POST", "/v1/results", forged.record, token);
    EXPECT_EQ(refused.status, forged.status) << forged.what << ": " << refused.body;
    EXPECT_NE(refused["error"].find(forged.error), std::string::npos) << forged.what;
    // Only a refusal by the replay has a day to tell; the core version mismatch, 409, is not asked
    // for one.
    if (forged.status == 422) {
      EXPECT_FALSE(refused["day"].empty()) << forged.what;
    }
  }
  EXPECT_EQ(service_->Call("GET", "/v1/boards/days")["size"], "0") << "nothing forged ranked";
  // The refusals before must not have used anything up: the untouched record still ranks. It came
  // without a ticket and is therefore marked offline.
  Reply honestAnswer = service_->Call("POST", "/v1/results", honest, token);
  EXPECT_EQ(honestAnswer.status, 200) << honestAnswer.body;
  EXPECT_EQ(honestAnswer["days"], days);
  EXPECT_EQ(honestAnswer["offline"], "true");

  // What it chose is counted once per window and answer, as its journal tells them.
  std::map<std::string, std::array<int, 3>> chosen;
  // Pairs already counted. A choice of 1 to 3 goes to index 0 to 2, so choosing 2 twice in one
  // window gives [0,1,0], while a different choice in that window counts as well.
  std::set<std::pair<std::string, int>> once;
  for (const sim::Value& entry : *played.journal.array())
    if (*entry.Find("kind")->text() == "answer") {
      std::string code = *entry.Find("code")->text();
      int choice = int(entry.Find("choice")->NumberOr(0));
      if (once.insert({code, choice}).second) ++chosen[code][std::size_t(choice - 1)];
    }
  // With no answers the expected text would be an empty object and the comparison would prove
  // little.
  ASSERT_FALSE(chosen.empty());
  // The map keeps the codes sorted, which matters because the body is compared as text. It also
  // shows that the forged records' answers were not counted.
  std::string expected = "{";
  for (const auto& [code, counts] : chosen)
    expected += (expected.size() > 1 ? "," : "") + engine::json::Quote(code) + ":[" +
                std::to_string(counts[0]) + "," + std::to_string(counts[1]) + "," +
                std::to_string(counts[2]) + "]";
  EXPECT_EQ(service_->Call("GET", "/v1/choices").body, expected + "}");
}

INSTANTIATE_TEST_SUITE_P(Storages, ReplayTest,
                         ::testing::Values(Storage::kSqlite, Storage::kPostgres), PrintStorage);

// Six copies of one record go out at the same time, three through each process. The rule that a
// record ranks once must therefore hold in the shared database, not in one process's memory.
TEST(TwoProcessesOnePostgres, TheSameResultThroughBothCountsOnce) {
  std::string database = NewDatabase(Storage::kPostgres);
  RunningService a(database), b(database);
  std::string token = a.NewPlayer();
  std::string record = Claimed(Play(11, 200));
  std::vector<std::future<Reply>> sent;
  sent.reserve(6);
  for (int i = 0; i < 6; ++i)
    sent.push_back(std::async(std::launch::async, [&, i] {
      return (i % 2 ? a : b).Call("POST", "/v1/results", record, token);
    }));
  // The set keeps distinct bodies, so a size of one means that all six answers were identical.
  std::set<std::string> answers;
  for (auto& answer : sent) {
    Reply reply = answer.get();
    EXPECT_EQ(reply.status, 200) << reply.body;
    answers.insert(reply.body);
  }
  EXPECT_EQ(answers.size(), 1u) << "every copy answered as the first";
  EXPECT_EQ(b.Call("GET", "/v1/boards/days")["size"], "1");
}

}  // namespace
}  // namespace risveglio::service::testing
