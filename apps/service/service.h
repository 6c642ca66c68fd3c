// The game service's calls, each one transaction on the storage: players, tickets, unlocks,
// results (ranked only after their replay), boards, the daily challenge, what others chose.
// Each answers JSON; a refusal answers a 4xx with {"error":"…"} and changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "apps/service/database.h"
#include "apps/service/verifier.h"

namespace risveglio::service {

struct Request {
  std::string_view token;  // from `Authorization: Bearer TOKEN`, or ""
  std::string_view body;
};

struct Answer {
  int status = 200;
  std::string body;
};

// Thrown by a call that refuses: the answer's status, reason and, for a replay that
// disagrees, the first game day it differs on.
struct Refusal {
  int status;
  std::string error;
  std::optional<int> day = std::nullopt;
};

// The most game days a replay plays (twenty years) before it gives up on a record.
inline constexpr int kReplayDayLimit = 7300;

class Service {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds since 1970, UTC
  Service(Database& database, const Verifier& verifier, Clock now);

  Answer NewPlayer();
  Answer NewGame(const Request& request);
  Answer Unlock(const Request& request, std::string_view achievement);
  Answer Result(const Request& request, std::string_view game);
  Answer OfflineResult(const Request& request);
  Answer Leaderboard(const Request& request, std::string_view name, std::string_view limit,
                     bool aroundMe);
  Answer Me(const Request& request);
  Answer Daily();
  Answer Choices();
  Answer Health();

 private:
  struct Ticket;
  Answer Guarded(const std::function<Answer()>& call);
  std::string Authenticated(Session& session, std::string_view token);
  std::int64_t DailySeed(Session& session, const std::string& date);
  Answer Accept(const Request& request, const std::string& player,
                const std::optional<Ticket>& ticket);

  Database& database_;
  const Verifier& verifier_;
  Clock now_;
};

// "YYYY-MM-DDTHH:MM:SS.mmmZ" of a time in milliseconds since 1970.
std::string Iso8601(std::int64_t milliseconds);
// "YYYY-MM-DD", UTC.
std::string DateOf(std::int64_t milliseconds);

}  // namespace risveglio::service
