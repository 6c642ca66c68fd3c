// Players, tickets, unlocks, the daily challenge and health against the real service, on both
// databases.
#include <gtest/gtest.h>

#include "service/support/running_service.h"

namespace risveglio::service::testing {
namespace {

// The id used in paths and answers. The key Novizio is not accepted in its place, as the unlock
// test shows.
constexpr const char* kNovizio = "PLACEHOLDER_ACHIEVEMENT_01";

TEST_P(ServiceTest, APlayerIsAnIdAndASecretToken) {
  Reply made = service_->Call("POST", "/v1/players");
  EXPECT_EQ(made.status, 201);
  // Lengths in characters. The token is handed out here and is what every later call of the player
  // carries.
  EXPECT_EQ(made["player"].size(), 16u);
  EXPECT_EQ(made["token"].size(), 64u);
  Reply other = service_->Call("POST", "/v1/players");
  EXPECT_NE(other["player"], made["player"]);
  Reply me = service_->Call("GET", "/v1/players/me", "", made["token"]);
  EXPECT_EQ(me.status, 200);
  EXPECT_EQ(me["player"], made["player"]);
  EXPECT_EQ(me["achievements"], "[]");
}

TEST_P(ServiceTest, CallsOfAPlayerRefuseAMissingOrUnknownToken) {
  std::string token = service_->NewPlayer();
  std::string forged = token;
  // Changes only the last character, to one that surely differs, so the token keeps its length and
  // form and is refused for being unknown, not for being malformed.
  forged.back() = forged.back() == '0' ? '1' : '0';
  struct Case {
    const char *method, *path;
  } cases[] = {{"POST", "/v1/games"},
               {"PUT", "/v1/achievements/PLACEHOLDER_ACHIEVEMENT_01"},
               {"GET", "/v1/players/me"},
               {"POST", "/v1/results"},
               {"GET", "/v1/boards/days?around=me"}};
  for (const Case& call : cases) {
    // The empty string makes the call without a token. Both kinds must get 401 before the service
    // looks at the body or the path's id: the empty body sent to the results call gets no 400.
    for (const std::string& bad : {std::string(), forged}) {
      Reply reply = service_->Call(call.method, call.path, "", bad);
      EXPECT_EQ(reply.status, 401) << call.path << " " << reply.body;
      EXPECT_FALSE(reply["error"].empty()) << call.path;
    }
  }
  Reply me = service_->Call("GET", "/v1/players/me", "", token);
  EXPECT_EQ(me["achievements"], "[]") << "a refused unlock changed nothing";
}

TEST_P(ServiceTest, ATicketIsANewSeedEachGameAndTheDaysSeedOnTheDaily) {
  std::string token = service_->NewPlayer();
  Reply first = service_->Call("POST", "/v1/games", "", token);
  // No body and an empty object both ask for an ordinary game, each with a seed of its own.
  Reply second = service_->Call("POST", "/v1/games", "{}", token);
  EXPECT_EQ(first.status, 201);
  EXPECT_NE(first["game"], second["game"]);
  EXPECT_NE(first["seed"], second["seed"]);
  EXPECT_EQ(first["issued"].size(), 24u) << first["issued"];  // 2027-01-01T20:11:24.123Z

  Reply daily = service_->Call("GET", "/v1/daily");
  EXPECT_EQ(daily.status, 200);
  // The first ten characters of the time are its date, so the challenge follows the same calendar
  // as the tickets.
  EXPECT_EQ(daily["date"], first["issued"].substr(0, 10));
  Reply onDaily = service_->Call("POST", "/v1/games", R"({"daily":true})", token);
  Reply otherPlayer =
      service_->Call("POST", "/v1/games", R"({"daily":true})", service_->NewPlayer());
  // The daily gives every player one seed, the one anybody can read without a token; that is what
  // makes its games comparable.
  EXPECT_EQ(onDaily["seed"], daily["seed"]);
  EXPECT_EQ(otherPlayer["seed"], daily["seed"]);

  // The body must be an object and `daily` a boolean: a number in its place is refused, not read
  // as true.
  for (const char* bad : {"[1]", "{\"daily\":1}", "{\"daily\":", "nonsense"})
    EXPECT_EQ(service_->Call("POST", "/v1/games", bad, token).status, 400) << bad;
}

TEST_P(ServiceTest, AnUnlockIsKeptOnceAndAnsweredTheSameAgain) {
  std::string token = service_->NewPlayer();
  std::string path = std::string("/v1/achievements/") + kNovizio;
  Reply first = service_->Call("PUT", path, "", token);
  EXPECT_EQ(first.status, 200);
  EXPECT_EQ(first["id"], kNovizio);
  Reply again = service_->Call("PUT", path, "", token);
  // The whole body is compared, time included, so the second call must not move the time of the
  // unlock.
  EXPECT_EQ(again.body, first.body);

  Reply unknown = service_->Call("PUT", "/v1/achievements/Novizio", "", token);
  EXPECT_EQ(unknown.status, 404);
  EXPECT_NE(unknown["error"].find("Novizio"), std::string::npos);

  Reply me = service_->Call("GET", "/v1/players/me", "", token);
  // These checks stop the test before a missing list or entry is read.
  ASSERT_NE(me.json.Find("achievements"), nullptr);
  const sim::Value::Array& unlocks = *me.json.Find("achievements")->array();
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_EQ(*unlocks[0].Find("id")->text(), kNovizio);
  EXPECT_EQ(*unlocks[0].Find("unlocked")->text(), first["unlocked"]);
  EXPECT_FALSE(*unlocks[0].Find("confirmed")->flag()) << "no replayed game earned it yet";
}

// The storage named must be the one this run was started on, which also shows that the parameter
// reached the service.
TEST_P(ServiceTest, HealthNamesTheCoreAndTheStorage) {
  Reply health = service_->Call("GET", "/v1/health");
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(health["ok"], "true");
  EXPECT_FALSE(health["core"].empty());
  EXPECT_EQ(health["storage"], GetParam() == Storage::kSqlite ? "sqlite" : "postgresql");
}

TEST_P(ServiceTest, WhatWasKeptOutlivesTheProcess) {
  std::string token = service_->NewPlayer();
  service_->Call("PUT", std::string("/v1/achievements/") + kNovizio, "", token);
  std::string seed = service_->Call("GET", "/v1/daily")["seed"];
  // The new service is built before the assignment drops the old one, so it has to start on a
  // database still in use and find the tables there.
  service_ = std::make_unique<RunningService>(database_);  // migrations already applied
  // The day's seed must be the same after the restart, so it may not live only in the first
  // process's memory. The token is accepted again for the same reason.
  EXPECT_EQ(service_->Call("GET", "/v1/daily")["seed"], seed);
  Reply me = service_->Call("GET", "/v1/players/me", "", token);
  EXPECT_EQ(me.status, 200);
  EXPECT_NE(me["achievements"].find(kNovizio), std::string::npos);
}

// Everything above runs on SQLite and on PostgreSQL; PrintStorage names the runs.
INSTANTIATE_TEST_SUITE_P(Storages, ServiceTest,
                         ::testing::Values(Storage::kSqlite, Storage::kPostgres), PrintStorage);

}  // namespace
}  // namespace risveglio::service::testing
