// What the HTTP layer answers by itself: unknown calls, oversized bodies, the rate limits and
// the headers every answer carries.
#include <gtest/gtest.h>

#include "service/support/running_service.h"

namespace risveglio::service::testing {
namespace {

// Each test starts its own service on a fresh database, because the limits are settings given at
// start.
class HttpRoutesTest : public ::testing::Test {
 protected:
  std::string database_ = NewDatabase(Storage::kSqlite);
};

TEST_F(HttpRoutesTest, RefusalsTheLibraryMakesAnswerJsonWithTheReason) {
  RunningService service(database_);
  std::string token = service.NewPlayer();
  Reply unknown = service.Call("GET", "/v1/nothing");
  EXPECT_EQ(unknown.status, 404);
  EXPECT_FALSE(unknown["error"].empty());
  // 65 * 1024 is 66560 bytes, just over the 65536 the answer has to name. The token is valid, so
  // the size alone is at fault.
  Reply oversized = service.Call("POST", "/v1/results", std::string(65 * 1024, ' '), token);
  EXPECT_EQ(oversized.status, 413);
  EXPECT_NE(oversized["error"].find("65536"), std::string::npos) << oversized.body;
  Reply around = service.Call("GET", "/v1/boards/days?around=you", "", token);
  EXPECT_EQ(around.status, 400);
}

// A browser sends OPTIONS before a cross-origin call that carries Authorization, and a page can
// read an error only if it has the origin header too. Hence the unknown path and the call that
// needs a token are tried with both methods.
TEST_F(HttpRoutesTest, AnswersMayNotBeFramedAndAnyOriginMayCall) {
  RunningService service(database_);
  for (const char* method : {"GET", "OPTIONS"}) {
    for (const char* path : {"/v1/health", "/v1/nothing", "/v1/games"}) {
      Reply reply = service.Call(method, path);
      EXPECT_NE(reply.headers["Content-Security-Policy"].find("frame-ancestors 'none'"),
                std::string::npos)
          << method << " " << path;
      EXPECT_EQ(reply.headers["Access-Control-Allow-Origin"], "*") << method << " " << path;
      EXPECT_NE(reply.headers["Access-Control-Allow-Headers"].find("Authorization"),
                std::string::npos);
    }
  }
}

// The inner block ends the first service before the second starts with another setting. With four
// calls allowed per address, the fifth is refused; with two per token, the third is, while a new
// token from the same address still gets through.
TEST_F(HttpRoutesTest, EachAddressAndEachTokenHasItsLimitPerMinute) {
  {
    RunningService service(database_, {"RISVEGLIO_SERVICE_PER_ADDRESS=4"});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(service.Call("GET", "/v1/health").status, 200);
    Reply refused = service.Call("GET", "/v1/health");
    EXPECT_EQ(refused.status, 429);
    EXPECT_FALSE(refused["error"].empty());
  }
  RunningService service(database_, {"RISVEGLIO_SERVICE_PER_TOKEN=2"});
  std::string token = service.NewPlayer();
  EXPECT_EQ(service.Call("GET", "/v1/players/me", "", token).status, 200);
  EXPECT_EQ(service.Call("GET", "/v1/players/me", "", token).status, 200);
  EXPECT_EQ(service.Call("GET", "/v1/players/me", "", token).status, 429);
  EXPECT_EQ(service.Call("GET", "/v1/players/me", "", service.NewPlayer()).status, 200)
      << "another token has its own limit";
}

}  // namespace
}  // namespace risveglio::service::testing
