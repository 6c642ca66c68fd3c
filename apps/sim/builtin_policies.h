// The policies that ship with the simulator: the files of apps/sim/policies/, compiled in.
#pragma once

#include <span>
#include <string_view>

namespace risveglio::sim {

struct BuiltinPolicy {
  std::string_view name;
  std::string_view text;
};

std::span<const BuiltinPolicy> BuiltinPolicies();

}  // namespace risveglio::sim
