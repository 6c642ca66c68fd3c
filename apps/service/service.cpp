/*
 * Answers the calls that create players, issue game tickets, record unlocks and report progress,
 * the daily seed, choices and health. Each call runs its body under Guarded, which turns a Refusal
 * or a storage failure into a JSON answer. Inside, one transaction does the reads and writes, and
 * a call that needs a player resolves the token there first through Authenticated. Results leave
 * the transaction in outer variables, so a success is answered only after it has ended without
 * throwing.
 */
#include "apps/service/service.h"

#include <ctime>
#include <iostream>
#include <map>
#include <set>

#include "apps/service/json_out.h"
#include "apps/service/ranks.h"
#include "apps/service/secrets.h"
#include "apps/sim/json_value.h"
#include "services/impostazioni.h"
#include "services/tabella_achievements.h"

namespace risveglio::service {

namespace {

// Callers name an achievement by its value in distribuzione::kAchievements, so each costante is
// looked up there before the comparison.
bool KnownAchievement(std::string_view id) {
  for (const VoceAchievement& voce : kAchievements)
    if (distribuzione::kAchievements.Valore(voce.costante) == id) return true;
  return false;
}

// The body of a call that takes options: nothing, or a JSON object.
sim::Value Options(std::string_view body) {
  // An empty or blank body counts as {}, so a call without options need not send one. Anything
  // else must be an object: [1] is valid JSON and still gets a 400.
  if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) return sim::Value::MakeObject();
  std::string error;
  std::optional<sim::Value> value = sim::Value::Parse(body, &error);
  if (!value || !value->object()) throw Refusal{400, "the body is not a JSON object: " + error};
  return *value;
}

}  // namespace

// strftime has no fractions of a second, so the milliseconds are formatted apart: 1007 splits into
// second 1 and remainder 7, giving 1970-01-01T00:00:01 and then .007Z.
std::string Iso8601(std::int64_t milliseconds) {
  std::time_t seconds = std::time_t(milliseconds / 1000);
  std::tm utc{};
  // gmtime_r fills the caller's own struct; gmtime would share one buffer between threads.
  gmtime_r(&seconds, &utc);
  char text[32];
  std::size_t size = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  char fraction[8];
  std::snprintf(fraction, sizeof fraction, ".%03dZ", int(milliseconds % 1000));
  return std::string(text, size) + fraction;
}

// The date is the first ten characters of the ISO form, so both always agree on the UTC day.
std::string DateOf(std::int64_t milliseconds) {
  return Iso8601(milliseconds).substr(0, 10);
}

// Database and verifier are kept by reference and must outlive the service.
Service::Service(Database& database, const Verifier& verifier, Clock now)
    : database_(database), verifier_(verifier), now_(std::move(now)) {}

// Must wrap the transaction from outside: the exception has to pass through Transaction, which
// rolls back, before it becomes an answer here. Other exception types are not caught and reach the
// caller.
Answer Service::Guarded(const std::function<Answer()>& call) {
  try {
    return call();
  } catch (const Refusal& refusal) {
    JsonObject body;
    body.Text("error", refusal.error);
    if (refusal.day) body.Int("day", *refusal.day);
    return {refusal.status, body.Done()};
  } catch (const DatabaseError& error) {
    // The storage's own message goes to the log only; the client gets a fixed text.
    std::cerr << "risveglio-service: " << error.what() << '\n';
    return {503, JsonObject().Text("error", "the storage failed; nothing was changed").Done()};
  }
}

// Returns the id of the player holding the token, or throws a 401 Refusal. It uses the caller's
// session, so the check and the writes that follow belong to one transaction.
std::string Service::Authenticated(Session& session, std::string_view token) {
  if (token.empty()) throw Refusal{401, "this call needs Authorization: Bearer TOKEN"};
  std::string hash = Sha256Hex(token);
  std::optional<Row> player =
      session.QueryOne("SELECT id, token_hash FROM players WHERE token_hash = ?", {hash});
  // The row was found by its hash already; SameSecret compares it again in constant time.
  if (!player || !SameSecret(player->Text(1), hash))
    throw Refusal{401, "unknown player: no player holds this token"};
  return player->Text(0);
}

// The first call of a date fixes its seed. A later one still draws a number, but the conflict
// clause drops it, and the SELECT reads back the stored seed, so everyone gets the same one.
std::int64_t Service::DailySeed(Session& session, const std::string& date) {
  session.Query("INSERT INTO daily (date, seed) VALUES (?, ?) ON CONFLICT (date) DO NOTHING",
                {date, std::int64_t(RandomSeed())});
  return session.QueryOne("SELECT seed FROM daily WHERE date = ?", {date})->Int(0);
}

Answer Service::NewPlayer() {
  return Guarded([&] {
    // Two hex digits per byte: the id has 16 characters and the token 64. The token is readable
    // only in this answer, since the table gets its hash.
    std::string id = RandomHex(8), token = RandomHex(32);
    database_.Transaction([&](Session& session) {
      session.Query("INSERT INTO players (id, token_hash, created) VALUES (?, ?, ?)",
                    {id, Sha256Hex(token), now_()});
    });
    return Answer{201, JsonObject().Text("player", id).Text("token", token).Done()};
  });
}

Answer Service::NewGame(const Request& request) {
  return Guarded([&] {
    sim::Value options = Options(request.body);
    const sim::Value* daily = options.Find("daily");
    if (daily && !daily->isNull() && !daily->flag())
      throw Refusal{400, "\"daily\" is true or false"};
    // True only for an explicit true; a missing or null "daily" means an ordinary game.
    bool isDaily = daily && daily->flag() && *daily->flag();
    std::string id = RandomHex(8);
    // The clock is read once, so the ticket's time and the daily date cannot fall on different
    // sides of midnight.
    std::int64_t issued = now_(), seed = 0;
    database_.Transaction([&](Session& session) {
      std::string player = Authenticated(session, request.token);
      std::string date = DateOf(issued);
      seed = isDaily ? DailySeed(session, date) : std::int64_t(RandomSeed());
      session.Query("INSERT INTO games (id, player, seed, daily, issued) VALUES (?, ?, ?, ?, ?)",
                    {id, player, seed, isDaily ? Param(date) : Param(), issued});
    });
    return Answer{
        201,
        JsonObject().Text("game", id).Int("seed", seed).Text("issued", Iso8601(issued)).Done()};
  });
}

Answer Service::Unlock(const Request& request, std::string_view achievement) {
  return Guarded([&] {
    std::int64_t unlocked = 0;
    database_.Transaction([&](Session& session) {
      std::string player = Authenticated(session, request.token);
      // Checked after the token, so a caller without a valid one gets 401 even for an unknown
      // achievement.
      if (!KnownAchievement(achievement))
        throw Refusal{404, "unknown achievement " + std::string(achievement)};
      // Repeating an unlock is harmless: the conflict clause keeps the first row, and the SELECT
      // below returns its original time rather than now_().
      session.Query(
          "INSERT INTO unlocks (player, achievement, unlocked, confirmed) VALUES (?, ?, ?, 0) "
          "ON CONFLICT (player, achievement) DO NOTHING",
          {player, std::string(achievement), now_()});
      unlocked = session
                     .QueryOne("SELECT unlocked FROM unlocks WHERE player = ? AND achievement = ?",
                               {player, std::string(achievement)})
                     ->Int(0);
    });
    return Answer{200,
                  JsonObject().Text("id", achievement).Text("unlocked", Iso8601(unlocked)).Done()};
  });
}

Answer Service::Me(const Request& request) {
  return Guarded([&] {
    JsonObject body;
    database_.Transaction([&](Session& session) {
      std::string player = Authenticated(session, request.token);
      JsonArray achievements;
      // Ordering by achievement as well settles ties, so unlocks of the same millisecond keep a
      // stable order.
      for (const Row& row : session.Query("SELECT achievement, unlocked, confirmed FROM unlocks "
                                          "WHERE player = ? ORDER BY unlocked, achievement",
                                          {player}))
        achievements.Raw(JsonObject()
                             .Text("id", row.Text(0))
                             .Text("unlocked", Iso8601(row.Int(1)))
                             .Flag("confirmed", row.Int(2) != 0)
                             .Done());
      JsonObject best;
      for (const Row& row : session.Query(
               "SELECT board, days, place, offline FROM entries WHERE player = ? ORDER BY board",
               {player})) {
        JsonObject entry;
        // The rank is worked out by RankOf at each call from the entry's board and place, within
        // this same transaction, so it reflects the board as it stands now.
        entry.Int("rank", RankOf(session, row.Text(0), row.Int(2))).Int("days", row.Int(1));
        // The flag is written only when set; an entry without "offline" was not an offline one.
        if (row.Int(3) != 0) entry.Flag("offline", true);
        best.Raw(row.Text(0), entry.Done());
      }
      body.Text("player", player).Raw("achievements", achievements.Done()).Raw("best", best.Done());
    });
    return Answer{200, body.Done()};
  });
}

Answer Service::Daily() {
  return Guarded([&] {
    std::string date = DateOf(now_());
    std::int64_t seed = 0;
    database_.Transaction([&](Session& session) { seed = DailySeed(session, date); });
    return Answer{200, JsonObject().Text("date", date).Int("seed", seed).Done()};
  });
}

Answer Service::Choices() {
  return Guarded([&] {
    // A new event's array starts as three zeros, so answers without a row show as 0: rows for
    // answers 1 and 3 with 12 and 5 games give [12,0,5].
    std::map<std::string, std::array<std::int64_t, 3>> counts;
    database_.Transaction([&](Session& session) {
      for (const Row& row : session.Query("SELECT event, answer, games FROM choices", {})) {
        std::int64_t answer = row.Int(1);
        // Answers count from 1 and the array from 0; the range check keeps a stray row from
        // writing outside it.
        if (answer >= 1 && answer <= 3) counts[row.Text(0)][std::size_t(answer - 1)] = row.Int(2);
      }
    });
    JsonObject body;
    for (const auto& [event, games] : counts)
      body.Raw(event, "[" + std::to_string(games[0]) + "," + std::to_string(games[1]) + "," +
                          std::to_string(games[2]) + "]");
    return Answer{200, body.Done()};
  });
}

Answer Service::Health() {
  return Guarded([&] {
    // A real round trip to the storage: if it fails, Guarded answers 503 and "ok" is never sent.
    database_.Transaction([&](Session& session) { session.Query("SELECT 1", {}); });
    return Answer{200, JsonObject()
                           .Flag("ok", true)
                           .Text("core", verifier_.Core())
                           .Text("storage", database_.Kind())
                           .Done()};
  });
}

}  // namespace risveglio::service
