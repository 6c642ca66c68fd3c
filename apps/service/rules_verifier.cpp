#include "apps/service/rules_verifier.h"

namespace risveglio::service {

std::string_view RulesVerifier::Core() const {
  return "0.1.0";
}

std::variant<Replayed, ReplayRefused> RulesVerifier::Replay(std::string_view, int) const {
  return ReplayRefused{"this build cannot replay records yet", 0};
}

}  // namespace risveglio::service
