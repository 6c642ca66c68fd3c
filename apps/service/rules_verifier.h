// The verifier on this build's own rules: a record of this core replayed natively on a fresh
// game, as the console's `replay` does.
#pragma once

#include "apps/service/background.h"
#include "apps/service/verifier.h"

namespace risveglio::service {

class RulesVerifier final : public Verifier {
 public:
  std::string_view Core() const override;
  // Replays on the background threads.
  std::variant<Replayed, ReplayRefused> Replay(std::string_view record,
                                               int dayLimit) const override;

 private:
  mutable Background background_;
};

}  // namespace risveglio::service
