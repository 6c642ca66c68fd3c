// For the tests of what the service does with a replay's outcome (ranks, idempotence, counts):
// a verifier whose "replay" is the outcome the test wrote into the record,
//   {"core":"0.1.0","seed":7,"outcome":{"days":40,"ending":"Toxic","achievements":["Novizio"],
//    "answers":[["EVSOC7",2]]}}   or   {…,"refuse":{"error":"…","day":12}}
// and a service on it, in the test's own process, with a clock the test moves.
#pragma once

#include <memory>

#include "apps/service/database.h"
#include "apps/service/service.h"
#include "apps/service/verifier.h"
#include "service/support/running_service.h"

namespace risveglio::service::testing {

class ScriptedVerifier final : public Verifier {
 public:
  std::string_view Core() const override { return "0.1.0"; }
  std::variant<Replayed, ReplayRefused> Replay(std::string_view record,
                                               int dayLimit) const override;
};

// A record whose replay reaches `days` and `ending`.
std::string ScriptedRecord(std::int64_t seed, int days, std::string_view ending = "Toxic",
                           std::string_view extra = "");

class LocalServiceTest : public ::testing::TestWithParam<Storage> {
 protected:
  void SetUp() override;
  // A player's token.
  std::string NewPlayer();
  // A ticket: its game and seed.
  std::pair<std::string, std::int64_t> NewGame(const std::string& token, bool daily = false);
  sim::Value Json(const Answer& answer) const;

  std::int64_t now_ = 1798761600000;  // 2027-01-01, midnight UTC
  std::unique_ptr<Database> database_;
  ScriptedVerifier verifier_;
  std::unique_ptr<Service> service_;
};

}  // namespace risveglio::service::testing
