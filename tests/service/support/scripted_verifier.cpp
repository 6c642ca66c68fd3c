/*
 * Lets a test choose what a replay yields by writing it into the record. ScriptedRecord builds
 * that text and Replay turns it back into a Replayed or a refusal. LocalServiceTest puts a Service
 * with this verifier on a freshly migrated database, and its helpers unpack the JSON answers into
 * tokens, games and seeds.
 */
#include "service/support/scripted_verifier.h"

#include "apps/service/migrations.h"

namespace risveglio::service::testing {

std::variant<Replayed, ReplayRefused> ScriptedVerifier::Replay(std::string_view record,
                                                               int dayLimit) const {
  // The record must be valid JSON with either "refuse" or "outcome", since what is looked up here
  // is used without a check. "refuse" wins if both are there.
  sim::Value value = *sim::Value::Parse(record);
  if (const sim::Value* refuse = value.Find("refuse"))
    return ReplayRefused{*refuse->Find("error")->text(), int(refuse->Find("day")->NumberOr(0))};
  const sim::Value& outcome = *value.Find("outcome");
  Replayed replayed;
  replayed.days = int(outcome.Find("days")->NumberOr(0));
  // The limit itself passes: with dayLimit 40, 40 days are accepted and 41 are refused, with 40 as
  // the day reported.
  if (replayed.days > dayLimit) return ReplayRefused{"over the limit", dayLimit};
  replayed.ending = *outcome.Find("ending")->text();
  if (const sim::Value* difficulty = outcome.Find("difficulty"))
    replayed.difficulty = int(difficulty->NumberOr(1));
  if (const sim::Value* keys = outcome.Find("achievements"))
    for (const sim::Value& key : *keys->array()) replayed.achievements.push_back(*key.text());
  if (const sim::Value* answers = outcome.Find("answers"))
    for (const sim::Value& answer : *answers->array())
      replayed.answers.emplace_back(*(*answer.array())[0].text(),
                                    int(*(*answer.array())[1].number()));
  return replayed;
}

std::string ScriptedRecord(std::int64_t seed, int days, std::string_view ending,
                           std::string_view extra) {
  // `extra` lands inside the outcome right after the ending, so it has to start with a comma, as
  // in ,"difficulty":2. Neither it nor `ending` is escaped.
  return R"({"core":"0.1.0","seed":)" + std::to_string(seed) + R"(,"outcome":{"days":)" +
         std::to_string(days) + R"(,"ending":")" + std::string(ending) + "\"" + std::string(extra) +
         "}}";
}

void LocalServiceTest::SetUp() {
  database_ = OpenDatabase(NewDatabase(GetParam()));
  Migrate(*database_);
  // The clock reads now_ through `this` at each call, so a test that changes now_ moves the time
  // of the running service.
  service_ = std::make_unique<Service>(*database_, verifier_, [this] { return now_; });
}

std::string LocalServiceTest::NewPlayer() {
  return *Json(service_->NewPlayer()).Find("token")->text();
}

std::pair<std::string, std::int64_t> LocalServiceTest::NewGame(const std::string& token,
                                                               bool daily) {
  // An ordinary game sends an empty body, not "daily":false. The seed is read as a double, exact
  // up to 2^53.
  sim::Value game = Json(service_->NewGame({token, daily ? R"({"daily":true})" : ""}));
  return {*game.Find("game")->text(), std::int64_t(*game.Find("seed")->number())};
}

sim::Value LocalServiceTest::Json(const Answer& answer) const {
  return sim::Value::Parse(answer.body).value_or(sim::Value());
}

}  // namespace risveglio::service::testing
