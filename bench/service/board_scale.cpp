// Board queries at scale: fills a board of `days` with N entries (bulk inserts, in the shape
// the service writes them), then times a player's rank, the top ten and a board call with the
// player's neighbours, on SQLite and on a throwaway PostgreSQL cluster.
//   risveglio-service-bench boards N   (prints one line of figures per database)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "apps/service/database.h"
#include "apps/service/migrations.h"
#include "apps/service/ranks.h"
#include "apps/service/service.h"
#include "apps/sim/json_value.h"
#include "service/bench.h"
#include "service/support/postgres_cluster.h"

namespace risveglio::service::bench {

namespace {

constexpr int kDaysSpread = 3650;  // entries from 0 to ten years of days
constexpr int kSamples = 300;

class NoReplay final : public Verifier {
 public:
  std::string_view Core() const override { return "bench"; }
  std::variant<Replayed, ReplayRefused> Replay(std::string_view, int) const override {
    return ReplayRefused{"not in this bench", 0};
  }
};

// N players, each with a result and an entry of the `days` board; then the counts per place.
// The numbers are spread by a multiplication modulo the spread, the same on both databases.
void Fill(Database& database, std::int64_t entries) {
  std::string numbers =
      database.Kind() == "postgresql"
          ? "SELECT g FROM generate_series(1, " + std::to_string(entries) + ") AS g"
          : "WITH RECURSIVE n(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM n WHERE g < " +
                std::to_string(entries) + ") SELECT g FROM n";
  std::string spread = std::to_string(kDaysSpread);
  std::string days = "(((g % " + spread + ") * 7919) % " + spread + ")";
  database.Transaction([&](Session& session) {
    session.Script(
        "INSERT INTO players (id, token_hash, created) SELECT 'b' || g, 'h' || g, 0 "
        "FROM (" +
        numbers + ") AS s");
    session.Script(
        "INSERT INTO results (id, player, record_hash, days, ending, offline, "
        "received, answer) SELECT 'r' || g, 'b' || g, 'h' || g, " +
        days + ", 'Toxic', 0, g, '' FROM (" + numbers + ") AS s");
    session.Script(
        "INSERT INTO entries (board, player, place, days, at, result, offline) "
        "SELECT 'days', 'b' || g, -" +
        days + ", " + days + ", g, 'r' || g, 0 FROM (" + numbers + ") AS s");
    session.Script(
        "INSERT INTO places (board, place, entries) SELECT board, place, count(*) "
        "FROM entries GROUP BY board, place");
    session.Script(
        "INSERT INTO board_sizes (board, entries) SELECT board, count(*) FROM "
        "entries GROUP BY board");
  });
  database.Transaction([](Session& session) { session.Script("ANALYZE"); });
}

void Measure(Database& database, std::int64_t entries) {
  NoReplay verifier;
  Service service(database, verifier, NowMs);
  std::mt19937 random(7);
  // Players with real tokens, each given an entry somewhere on the board.
  std::vector<std::string> tokens;
  for (int i = 0; i < kSamples; ++i) {
    sim::Value made = *sim::Value::Parse(service.NewPlayer().body);
    std::string token = *made.Find("token")->text(), id = *made.Find("player")->text();
    std::int64_t days = std::int64_t(random() % kDaysSpread);
    database.Transaction([&](Session& session) {
      session.Query(
          "INSERT INTO results (id, player, record_hash, days, ending, offline, "
          "received, answer) VALUES (?, ?, ?, ?, 'Toxic', 0, 0, '')",
          {"q" + id, id, "q" + id, days});
      session.Query(
          "INSERT INTO entries (board, player, place, days, at, result, offline) "
          "VALUES ('days', ?, ?, ?, ?, ?, 0)",
          {id, -days, days, NowMs(), "q" + id});
      session.Query("UPDATE places SET entries = entries + 1 WHERE board = 'days' AND place = ?",
                    {-days});
    });
    tokens.push_back(token);
  }
  Timings rank, top, around;
  for (int i = 0; i < kSamples; ++i) {
    std::int64_t place = -std::int64_t(random() % kDaysSpread);
    rank.Time(
        [&] { database.Transaction([&](Session& session) { RankOf(session, "days", place); }); });
    top.Time([&] { service.Leaderboard({}, "days", "10", false); });
    around.Time([&] { service.Leaderboard({tokens[std::size_t(i)], ""}, "days", "10", true); });
  }
  std::printf("%-10s %9lld entries  rank %s  top-10 %s  top-10+me+neighbours %s\n",
              std::string(database.Kind()).c_str(), static_cast<long long>(entries),
              rank.Summary().c_str(), top.Summary().c_str(), around.Summary().c_str());
}

}  // namespace

int Boards(std::int64_t entries) {
  auto folder = std::filesystem::temp_directory_path() / "risveglio-board-bench";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    std::unique_ptr<Database> sqlite = OpenDatabase("sqlite:" + (folder / "b.sqlite").string());
    Migrate(*sqlite);
    Fill(*sqlite, entries);
    Measure(*sqlite, entries);
  }
  std::filesystem::remove_all(folder);
  testing::PostgresCluster cluster;
  std::unique_ptr<Database> postgres = OpenDatabase(cluster.NewDatabase());
  Migrate(*postgres);
  Fill(*postgres, entries);
  Measure(*postgres, entries);
  return 0;
}

}  // namespace risveglio::service::bench
