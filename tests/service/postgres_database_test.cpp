// Several service processes on one PostgreSQL database, as a deployment that outgrows one
// machine runs them.
#include <gtest/gtest.h>

#include <future>
#include <set>

#include "service/support/running_service.h"

namespace risveglio::service::testing {
namespace {

TEST(TwoProcessesOnePostgres, StartTogetherAndShareEveryPlayer) {
  std::string database = NewDatabase(Storage::kPostgres);
  // Both apply the migrations at start; one waits for the other's.
  auto starting =
      std::async(std::launch::async, [&] { return std::make_unique<RunningService>(database); });
  RunningService a(database);
  std::unique_ptr<RunningService> b = starting.get();

  std::string token = a.NewPlayer();
  EXPECT_EQ(b->Call("GET", "/v1/players/me", "", token).status, 200);
  EXPECT_EQ(a.Call("GET", "/v1/daily")["seed"], b->Call("GET", "/v1/daily")["seed"]);

  // The same unlock through both at once is kept once, with one time.
  std::vector<std::future<Reply>> unlocks;
  unlocks.reserve(8);
  for (int i = 0; i < 8; ++i)
    unlocks.push_back(std::async(std::launch::async, [&, i] {
      const RunningService& service = i % 2 ? a : *b;
      return service.Call("PUT", "/v1/achievements/PLACEHOLDER_ACHIEVEMENT_02", "", token);
    }));
  std::set<std::string> answers;
  for (auto& unlock : unlocks) {
    Reply reply = unlock.get();
    EXPECT_EQ(reply.status, 200) << reply.body;
    answers.insert(reply.body);
  }
  EXPECT_EQ(answers.size(), 1u);
  Reply me = b->Call("GET", "/v1/players/me", "", token);
  EXPECT_EQ(me.json.Find("achievements")->array()->size(), 1u) << me.body;
}

}  // namespace
}  // namespace risveglio::service::testing
