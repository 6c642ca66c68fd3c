// A game's result: checked against its ticket, replayed with the rules, and only then ranked,
// in one transaction that also counts its answers and confirms its achievements.
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "apps/service/boards.h"
#include "apps/service/json_out.h"
#include "apps/service/ranks.h"
#include "apps/service/secrets.h"
#include "apps/service/service.h"
#include "apps/sim/json_value.h"
#include "services/impostazioni.h"
#include "services/tabella_achievements.h"

namespace risveglio::service {

// A game needs real time to play: the clock runs a game day in 100 ticks of 60 a second, and
// the page runs at most 8 ticks per tick of real time.
namespace {
constexpr std::int64_t kTicksPerDay = 100, kTicksPerSecond = 60, kFastestSpeed = 8;

// The least real time, in milliseconds, that a game of so many days can take: 10 days give 10 *
// 100 * 1000 / 480 = 2083. The division rounds down, in the player's favour.
std::int64_t FastestPlayMs(std::int64_t days) {
  return days * kTicksPerDay * 1000 / (kTicksPerSecond * kFastestSpeed);
}

// Maps an achievement's key in the rules to its distributed id; an unknown key gives an empty
// text, which Accept leaves out.
std::string AchievementId(std::string_view key) {
  for (const VoceAchievement& voce : kAchievements)
    if (voce.chiave == key) return std::string(distribuzione::kAchievements.Valore(voce.costante));
  return {};
}

// The record's core and seed, and what the page says its game reached (each optional):
// `days`, `ending`, `state` (the digest of the world state at the end).
struct Record {
  std::string core;
  std::int64_t seed;
  // An empty field means the page made no such claim, and Disagreement skips it.
  std::optional<std::int64_t> days = std::nullopt;
  std::optional<std::string> ending = std::nullopt, state = std::nullopt;
};

// Accepts whole numbers from 0 to 2^53 - 1, the range in which a double holds each integer
// exactly. The range is tested before the cast, which would be undefined for a value too large for
// the integer; 2.5 fails because it comes back as 2.
bool WholeNumber(const sim::Value* value) {
  return value && value->number() && *value->number() >= 0 &&
         *value->number() <= 9007199254740991.0 &&
         *value->number() == double(std::int64_t(*value->number()));
}

// Checks the shape of the record and takes out the fields compared later; the replay gets the raw
// body, not this struct. A malformed field is refused with 400, a record that declares itself not
// replayable with 422.
Record ReadRecord(std::string_view body) {
  std::string error;
  std::optional<sim::Value> value = sim::Value::Parse(body, &error);
  if (!value || !value->object()) throw Refusal{400, "the record is not a JSON object: " + error};
  const sim::Value* core = value->Find("core");
  const sim::Value* seed = value->Find("seed");
  if (!core || !core->text()) throw Refusal{400, "the record has no \"core\" version"};
  // Looked at before the seed, so that such a record is answered with its own reason and not with
  // a complaint about a missing seed.
  if (const sim::Value* replayable = value->Find("replayable");
      replayable && replayable->flag() && !*replayable->flag()) {
    const sim::Value* reason = value->Find("reason");
    throw Refusal{422,
                  "this game cannot be replayed: " +
                      (reason && reason->text() ? *reason->text() : std::string("no record")),
                  0};
  }
  if (!WholeNumber(seed)) throw Refusal{400, "the record has no \"seed\" (a whole number)"};
  Record record{*core->text(), std::int64_t(*seed->number())};
  if (const sim::Value* days = value->Find("days")) {
    if (!WholeNumber(days)) throw Refusal{400, "\"days\" is a whole number"};
    record.days = std::int64_t(*days->number());
  }
  // Each pair ties a field's name to the member it fills, so both texts get the same check.
  for (auto [name, claim] : {std::pair{"ending", &record.ending}, {"state", &record.state}})
    if (const sim::Value* text = value->Find(name)) {
      if (!text->text()) throw Refusal{400, "\"" + std::string(name) + "\" is a text"};
      *claim = *text->text();
    }
  return record;
}

// Where the replay disagrees with what the page says its game reached: the reason and the
// first game day they differ on (the day the shorter of the two ended; the last day when only
// the final state differs).
std::optional<Refusal> Disagreement(const Record& record, const Replayed& replayed) {
  // Goes from days to ending to state, so each later check knows that the claims before it agree.
  // A record of 40 days whose replay reached 35 is refused at day 35.
  std::int64_t days = replayed.days;
  if (record.days && *record.days != days)
    return Refusal{422,
                   "the record's game reached " + std::to_string(*record.days) +
                       " days; its replay reached " + std::to_string(days),
                   int(std::min(*record.days, days))};
  if (record.ending && *record.ending != replayed.ending)
    return Refusal{422,
                   "the record's game ended \"" + *record.ending + "\"; its replay \"" +
                       replayed.ending + "\"",
                   int(days)};
  if (record.state && *record.state != replayed.state)
    return Refusal{422, "the record's game ended in another state than its replay", int(days)};
  return std::nullopt;
}

}  // namespace

// What Accept needs from a row of games. The issue time is in milliseconds, and daily is empty
// where the column is null.
struct Service::Ticket {
  std::string game, player;
  std::int64_t seed, issued;
  std::string daily;
};

// Takes the result of a game the service gave a ticket for, after checking that the game belongs
// to the player. The transaction ends before Accept, so none stays open during the replay.
Answer Service::Result(const Request& request, std::string_view game) {
  return Guarded([&] {
    std::optional<Ticket> ticket;
    database_.Transaction([&](Session& session) {
      std::string player = Authenticated(session, request.token);
      std::optional<Row> row = session.QueryOne(
          "SELECT player, seed, daily, issued FROM games WHERE id = ?", {std::string(game)});
      if (!row) throw Refusal{404, "unknown game " + std::string(game)};
      if (row->Text(0) != player)
        throw Refusal{403, "game " + std::string(game) + " is another player's"};
      ticket = Ticket{std::string(game), player, row->Int(1), row->Int(3),
                      row->IsNull(2) ? "" : row->Text(2)};
    });
    return Accept(request, ticket->player, ticket);
  });
}

// Takes a game played without a ticket: there is no given seed or issue time to check against, and
// its result and entries are marked offline.
Answer Service::OfflineResult(const Request& request) {
  return Guarded([&] {
    std::string player;
    database_.Transaction(
        [&](Session& session) { player = Authenticated(session, request.token); });
    return Accept(request, player, std::nullopt);
  });
}

// Goes from the cheap checks to the costly ones: the core version, an earlier answer, the seed,
// the replay, the page's claims and the time played. Only then does one transaction write
// everything. A refusal is thrown as a Refusal, so a refused record leaves no rows.
Answer Service::Accept(const Request& request, const std::string& player,
                       const std::optional<Ticket>& ticket) {
  Record record = ReadRecord(request.body);
  if (record.core != verifier_.Core())
    throw Refusal{409, "the record is of core version " + record.core +
                           "; this service replays core version " + std::string(verifier_.Core())};
  // The hash covers the body byte for byte. An offline game's id is made from it and the player,
  // so the same record sent again by the same player finds its earlier row.
  std::string recordHash = Sha256Hex(request.body);

  // Sent before: the first answer, without a replay.
  std::string id =
      ticket ? ticket->game : "offline-" + Sha256Hex(player + " " + recordHash).substr(0, 32);
  std::optional<Answer> earlier;
  // Sets the earlier answer and returns true when this game already has a result from the same
  // record; another record for it is refused. It runs twice: here to spare a replay, and again
  // under the player's lock.
  auto answered = [&](Session& session) {
    std::optional<Row> row =
        session.QueryOne("SELECT answer, record_hash FROM results WHERE id = ?", {id});
    if (!row) return false;
    if (row->Text(1) != recordHash)
      throw Refusal{409, "this game already has a result, from another record"};
    earlier = Answer{200, row->Text(0)};
    return true;
  };
  database_.Transaction([&](Session& session) { answered(session); });
  if (earlier) return *earlier;

  // Compared before the replay, which would be wasted on a game with another seed.
  if (ticket && record.seed != ticket->seed)
    throw Refusal{422, "the record's seed is not the one its ticket gave", 0};
  auto played = verifier_.Replay(request.body, kReplayDayLimit);
  if (const auto* refused = std::get_if<ReplayRefused>(&played))
    throw Refusal{422, refused->error, refused->day};
  const Replayed& replayed = std::get<Replayed>(played);
  if (std::optional<Refusal> disagreement = Disagreement(record, replayed)) throw *disagreement;
  // Read once, so that the time check and every row written carry the same moment.
  std::int64_t now = now_();
  if (ticket && now - ticket->issued < FastestPlayMs(replayed.days)) {
    // The inverse of FastestPlayMs: 10000 ms since the ticket allow 10000 * 480 / 100000 = 48
    // days, so a game of 50 days is refused at day 49, the first out of reach.
    std::int64_t reachable =
        (now - ticket->issued) * kTicksPerSecond * kFastestSpeed / (kTicksPerDay * 1000);
    throw Refusal{422,
                  "the game's " + std::to_string(replayed.days) +
                      " days take longer to play than the time since its ticket",
                  int(reachable) + 1};
  }

  std::vector<service::Board> boards =
      BoardsFor(replayed.ending, ticket ? ticket->daily : "", replayed.difficulty);
  // A set, so that an achievement reported twice is confirmed and listed once.
  std::set<std::string> achievements;
  for (const std::string& key : replayed.achievements)
    if (std::string found = AchievementId(key); !found.empty()) achievements.insert(found);
  // The same answer given twice to an event counts once for this game; two different answers count
  // one each. The sorted order also serves the updates below.
  std::set<std::pair<std::string, int>> answers(replayed.answers.begin(), replayed.answers.end());
  std::int64_t offline = ticket ? 0 : 1;

  Answer answer;
  // The database may run this again after a deadlock, so the counts are built inside, and the
  // variables outside are only assigned.
  database_.Transaction([&](Session& session) {
    // One player's results one at a time, whichever process takes them.
    session.Query("SELECT id FROM players WHERE id = ?" + std::string(session.ForUpdate()),
                  {player});
    // Another request with the same record may have finished while this one was replaying.
    if (answered(session)) return;
    // The answer starts empty because the ranks are known only after the updates; it is filled in
    // before the same transaction ends, so no other one reads it empty.
    session.Query(
        "INSERT INTO results (id, player, record_hash, days, ending, offline, received, answer) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, '') ON CONFLICT DO NOTHING",
        {id, player, recordHash, std::int64_t(replayed.days), replayed.ending, offline, now});
    // No row had this id a moment ago, so an insert that changed nothing is taken to have met the
    // same record under another id.
    if (session.Changed() == 0) throw Refusal{409, "this record was already sent for another game"};

    // The entries this game betters, and the counts they move, applied in one order in every
    // transaction so that concurrent ones never wait on each other in a circle.
    std::map<std::string, std::int64_t> sizes;
    // Changes to the count at each place, not totals. An entry that moves from place 12 to 9 gives
    // -1 at 12 and +1 at 9. The map's sorted keys provide the common order.
    std::map<std::pair<std::string, std::int64_t>, std::int64_t> places;
    for (const service::Board& board : boards) {
      std::int64_t place = board.Place(replayed.days);
      std::optional<Row> old = session.QueryOne(
          "SELECT place FROM entries WHERE board = ? AND player = ?", {board.name, player});
      // Lower is better, and an equal place keeps the old entry with its date.
      if (old && old->Int(0) <= place) continue;
      session.Query(
          "INSERT INTO entries (board, player, place, days, at, result, offline) "
          "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (board, player) DO UPDATE SET "
          "place = excluded.place, days = excluded.days, at = excluded.at, "
          "result = excluded.result, offline = excluded.offline",
          {board.name, player, place, std::int64_t(replayed.days), now, id, offline});
      if (old) {
        --places[{board.name, old->Int(0)}];
      } else {
        // Only a player's first entry makes a board larger; a better one replaces the old.
        ++sizes[board.name];
      }
      ++places[{board.name, place}];
    }
    for (const auto& [board, added] : sizes)
      session.Query(
          "INSERT INTO board_sizes (board, entries) VALUES (?, ?) ON CONFLICT (board) "
          "DO UPDATE SET entries = board_sizes.entries + excluded.entries",
          {board, added});
    // The value passed is the change itself, so a -1 lowers the count of a row that exists.
    for (const auto& [key, added] : places)
      if (added != 0)
        session.Query(
            "INSERT INTO places (board, place, entries) VALUES (?, ?, ?) ON CONFLICT (board, "
            "place) "
            "DO UPDATE SET entries = places.entries + excluded.entries",
            {key.first, key.second, added});
    // Runs once per accepted result, since a record sent again returns before this point.
    for (const auto& [event, choice] : answers)
      session.Query(
          "INSERT INTO choices (event, answer, games) VALUES (?, ?, 1) ON CONFLICT (event, answer) "
          "DO UPDATE SET games = choices.games + 1",
          {event, std::int64_t(choice)});
    JsonArray confirmed;
    // An unlock already there keeps its first time and only becomes confirmed.
    for (const std::string& achievement : achievements) {
      session.Query(
          "INSERT INTO unlocks (player, achievement, unlocked, confirmed) VALUES (?, ?, ?, 1) "
          "ON CONFLICT (player, achievement) DO UPDATE SET confirmed = 1",
          {player, achievement, now});
      confirmed.Raw(engine::json::Quote(achievement));
    }

    // Ranks are read after the counts have moved, so they include this game. Each board has an
    // entry by now, either just written or an older one at least as good, so the row is there; the
    // days shown are that entry's and may differ from this game's.
    JsonObject ranks;
    for (const service::Board& board : boards) {
      std::optional<Row> best = session.QueryOne(
          "SELECT place, days FROM entries WHERE board = ? AND player = ?", {board.name, player});
      ranks.Raw(board.name, JsonObject()
                                .Int("rank", RankOf(session, board.name, best->Int(0)))
                                .Int("days", best->Int(1))
                                .Done());
    }
    JsonObject body;
    body.Flag("verified", true)
        .Int("days", replayed.days)
        .Text("ending", replayed.ending)
        .Int("score", replayed.score)
        .Raw("achievements", confirmed.Done())
        .Raw("boards", ranks.Done());
    if (offline) body.Flag("offline", true);
    answer = {200, body.Done()};
    // Stores the exact text sent, so the same record sent again gets the same answer, with the
    // ranks as they were now.
    session.Query("UPDATE results SET answer = ? WHERE id = ?", {answer.body, id});
  });
  // The earlier answer is set here when another request stored the result during the replay.
  return earlier ? *earlier : answer;
}

}  // namespace risveglio::service
