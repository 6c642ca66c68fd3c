/*
 * Sets three counts of the same entries side by side for each row of board_sizes: the stored size,
 * the entry rows themselves and the sum of the per-place counts.
 */
#include "apps/service/database.h"
#include "service/bench.h"

namespace risveglio::service::bench {

int Check(const std::string& url) {
  std::unique_ptr<Database> database = OpenDatabase(url);
  bool agree = true;
  database->Transaction([&](Session& session) {
    std::int64_t results = session.QueryOne("SELECT count(*) FROM results", {})->Int(0);
    std::printf("results kept: %lld\n", static_cast<long long>(results));
    // coalesce turns the null that sum gives for a board without places into 0, so Int(3) reads a
    // number.
    for (const Row& board : session.Query(
             "SELECT s.board, s.entries, (SELECT count(*) FROM entries e WHERE e.board = s.board), "
             "(SELECT coalesce(sum(p.entries), 0) FROM places p WHERE p.board = s.board) "
             "FROM board_sizes s ORDER BY s.board",
             {})) {
      bool same = board.Int(1) == board.Int(2) && board.Int(2) == board.Int(3);
      // One disagreement sticks, yet the later boards are still printed.
      agree = agree && same;
      std::printf("board %s: size %lld, entries %lld, counted per place %lld%s\n",
                  board.Text(0).c_str(), static_cast<long long>(board.Int(1)),
                  static_cast<long long>(board.Int(2)), static_cast<long long>(board.Int(3)),
                  same ? "" : "  DISAGREE");
    }
  });
  return agree ? 0 : 1;
}

}  // namespace risveglio::service::bench
