// The boards a result can enter: the rules' board of days survived, the same for each
// difficulty (a hard game's planet also suffers its industry, so its days rank among hard
// games'), the fewest days to each career ending, and each day's challenge. Scores are whole
// days.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace risveglio::service {

enum class Order { kMostDays, kFewestDays };

struct Board {
  std::string name;
  Order order;
  // Where an entry of `days` stands on this board: the lower the better.
  int Place(int days) const { return order == Order::kMostDays ? -days : days; }
};

// The board a name names (`days`, `days-easy`, `days-hard`, `influencer`, `politician`,
// `daily-YYYY-MM-DD`), or nothing.
std::optional<Board> BoardNamed(std::string_view name);

// The boards a verified game enters: `days` and its difficulty's (1 easy, 2 hard) always, a
// career's board when it ended there, and the day's board when it was played on that day's
// challenge ticket (`daily`, its date, or "").
std::vector<Board> BoardsFor(std::string_view ending, std::string_view daily, int difficulty);

// "YYYY-MM-DD" of a real calendar day.
bool IsDate(std::string_view text);

}  // namespace risveglio::service
