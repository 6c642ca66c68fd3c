// A board's answer: its top entries, and the asking player's entry with its neighbours, each
// read from the board's index and ranked from the count of entries per place.
#include <charconv>
#include <map>

#include "apps/service/boards.h"
#include "apps/service/json_out.h"
#include "apps/service/ranks.h"
#include "apps/service/service.h"

namespace risveglio::service {

namespace {

constexpr int kDefaultTop = 10, kMostTop = 100, kNeighbours = 5;

// `place` is the key a board sorts by, lower being better: on a most-days board 30 days give place
// -30. `rank` is not a column; it stays 0 until the caller fills it in.
struct Entry {
  std::string player;
  std::int64_t days, place, offline, rank = 0;
};

// Columns are read by position, so each SELECT that feeds this must start with player, days,
// place, offline in that order; the asking player's own query adds `at` behind them.
Entry EntryOf(const Row& row) {
  return {row.Text(0), row.Int(1), row.Int(2), row.Int(3)};
}

std::string EntryJson(const Entry& entry) {
  JsonObject out;
  out.Int("rank", entry.rank).Text("player", entry.player).Int("days", entry.days);
  if (entry.offline) out.Flag("offline", true);
  return out.Done();
}

int TopSize(std::string_view limit) {
  if (limit.empty()) return kDefaultTop;
  int value = 0;
  auto [end, error] = std::from_chars(limit.data(), limit.data() + limit.size(), value);
  // from_chars stops at the first character it cannot use, so the test of `end` is what refuses
  // "10x"; a number too large for int comes back as an error.
  if (error != std::errc() || end != limit.data() + limit.size() || value < 1 || value > kMostTop)
    throw Refusal{400, "limit is a whole number from 1 to " + std::to_string(kMostTop)};
  return value;
}

}  // namespace

Answer Service::Leaderboard(const Request& request, std::string_view name, std::string_view limit,
                            bool aroundMe) {
  return Guarded([&] {
    std::optional<service::Board> board = BoardNamed(name);
    if (!board) throw Refusal{404, "unknown board " + std::string(name)};
    int top = TopSize(limit);
    JsonObject body;
    database_.Transaction([&](Session& session) {
      // A token that is sent is checked even when only the top is asked for. With neither a token
      // nor `aroundMe` the player stays empty, and the answer ends after the top.
      std::string player =
          aroundMe || !request.token.empty() ? Authenticated(session, request.token) : "";
      body.Text("board", board->name).Int("size", BoardSize(session, board->name));

      JsonArray topJson;
      std::int64_t position = 0, rank = 0, previous = 0;
      for (const Row& row : session.Query("SELECT player, days, place, offline FROM entries "
                                          "WHERE board = ? ORDER BY place, at, player LIMIT ?",
                                          {board->name, std::int64_t(top)})) {
        Entry entry = EntryOf(row);
        ++position;
        // Equal places share a rank and the next one skips: places -30, -30, -20 give 1, 1, 3. The
        // first row is told by its position because `previous` starts at 0, which can be a real
        // place (0 days).
        if (position == 1 || entry.place != previous) rank = position;
        previous = entry.place;
        entry.rank = rank;
        topJson.Raw(EntryJson(entry));
      }
      body.Raw("top", topJson.Done());
      if (player.empty()) return;

      std::optional<Row> mine = session.QueryOne(
          "SELECT player, days, place, offline, at FROM entries WHERE board = ? AND player = ?",
          {board->name, player});
      if (!mine) {
        body.Raw("me", "null");
        if (aroundMe) body.Raw("around", "[]");
        return;
      }
      std::map<std::int64_t, std::int64_t> ranks;
      // Keeps the rank of each place already counted, so neighbours tied on a place cost one count
      // between them.
      auto ranked = [&](Entry entry) {
        auto [found, added] = ranks.try_emplace(entry.place, 0);
        if (added) found->second = RankOf(session, board->name, entry.place);
        entry.rank = found->second;
        return entry;
      };
      Entry me = ranked(EntryOf(*mine));
      body.Raw("me", JsonObject()
                         .Int("rank", me.rank)
                         .Int("days", me.days)
                         .Flag("offline", me.offline != 0)
                         .Done());
      if (!aroundMe) return;
      std::int64_t at = mine->Int(4);
      // Read nearest first, so that LIMIT keeps the entries just above the player and not the
      // board's leaders; the loop below turns them back into board order. The strict comparison of
      // the whole key leaves out the player's own row, which is added between the two halves.
      std::vector<Row> above = session.Query(
          "SELECT player, days, place, offline FROM entries WHERE board = ? AND "
          "(place, at, player) < (?, ?, ?) ORDER BY place DESC, at DESC, player DESC LIMIT ?",
          {board->name, me.place, at, player, std::int64_t(kNeighbours)});
      std::vector<Row> below = session.Query(
          "SELECT player, days, place, offline FROM entries WHERE board = ? AND "
          "(place, at, player) > (?, ?, ?) ORDER BY place, at, player LIMIT ?",
          {board->name, me.place, at, player, std::int64_t(kNeighbours)});
      JsonArray around;
      for (auto row = above.rbegin(); row != above.rend(); ++row)
        around.Raw(EntryJson(ranked(EntryOf(*row))));
      around.Raw(EntryJson(me));
      for (const Row& row : below) around.Raw(EntryJson(ranked(EntryOf(row))));
      body.Raw("around", around.Done());
    });
    return Answer{200, body.Done()};
  });
}

}  // namespace risveglio::service
