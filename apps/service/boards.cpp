/*
 * Ties board names to the way each board is ordered, in two directions: from a name a caller asks
 * for to its board, and from a finished game to the boards it enters. Both directions read the
 * same two tables, so a new row is at once accepted as a name and entered by games. Daily boards
 * have no row: their name is the prefix and a date.
 */
#include "apps/service/boards.h"

#include <chrono>

namespace risveglio::service {

namespace {

// The career endings: the ending event whose closing a game ended on.
struct CareerBoard {
  std::string_view name;
  std::string_view endingEvent;
};
constexpr CareerBoard kCareers[] = {
    {"influencer", "EVSOC14"},
    {"politician", "EVPOL16"},
};

constexpr std::string_view kDaily = "daily-";

// Each difficulty's board of days survived, by the rules' number of it.
struct DifficultyBoard {
  int difficulty;
  std::string_view name;
};
constexpr DifficultyBoard kDifficulties[] = {
    {1, "days-easy"},
    {2, "days-hard"},
};

}  // namespace

// With the length and both dashes fixed, the other eight characters must be digits. The calendar
// then decides: "2023-02-29" parses to 2023, 2, 29 and is refused, "2024-02-29" passes.
bool IsDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  int parts[3] = {0, 0, 0};
  std::size_t part = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 4 || i == 7) {
      ++part;
      continue;
    }
    if (text[i] < '0' || text[i] > '9') return false;
    parts[part] = parts[part] * 10 + (text[i] - '0');
  }
  std::chrono::year_month_day day{std::chrono::year(parts[0]),
                                  std::chrono::month(unsigned(parts[1])),
                                  std::chrono::day(unsigned(parts[2]))};
  return day.ok();
}

std::optional<Board> BoardNamed(std::string_view name) {
  if (name == "days") return Board{"days", Order::kMostDays};
  for (const DifficultyBoard& difficulty : kDifficulties)
    if (name == difficulty.name) return Board{std::string(name), Order::kMostDays};
  for (const CareerBoard& career : kCareers)
    if (name == career.name) return Board{std::string(name), Order::kFewestDays};
  if (name.starts_with(kDaily) && IsDate(name.substr(kDaily.size())))
    return Board{std::string(name), Order::kMostDays};
  return std::nullopt;
}

std::vector<Board> BoardsFor(std::string_view ending, std::string_view daily, int difficulty) {
  std::vector<Board> boards{{"days", Order::kMostDays}};
  // A difficulty without a row adds no board, so such a game still enters `days`.
  for (const DifficultyBoard& board : kDifficulties)
    if (board.difficulty == difficulty)
      boards.push_back({std::string(board.name), Order::kMostDays});
  // Matches on the start of the ending, so text after the event's code does not matter.
  for (const CareerBoard& career : kCareers)
    if (ending.starts_with(career.endingEvent))
      boards.push_back({std::string(career.name), Order::kFewestDays});
  if (!daily.empty())
    boards.push_back({std::string(kDaily) + std::string(daily), Order::kMostDays});
  return boards;
}

}  // namespace risveglio::service
