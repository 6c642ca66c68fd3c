/*
 * Reads ranks and sizes from kept counts instead of counting single entries.
 */
#include "apps/service/ranks.h"

namespace risveglio::service {

// A lower place is better: with two entries at place 3, place 5 has rank 3.
std::int64_t RankOf(Session& session, const std::string& board, std::int64_t place) {
  std::optional<Row> better = session.QueryOne(
      "SELECT coalesce(sum(entries), 0) FROM places WHERE board = ? AND place < ?", {board, place});
  return better->Int(0) + 1;
}

std::int64_t BoardSize(Session& session, const std::string& board) {
  std::optional<Row> size =
      session.QueryOne("SELECT entries FROM board_sizes WHERE board = ?", {board});
  // A board without a row has no entries yet.
  return size ? size->Int(0) : 0;
}

}  // namespace risveglio::service
