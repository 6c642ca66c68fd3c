// The random source of tests, the console and the simulator, standing in for the device's:
// forced results first, in order, then a seeded generator that gives the same numbers on every
// platform. Left out: any seeding of its own (the host gives the seed); it is not meant for
// secrets.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "platform/application.h"
#include "platform/random_source.h"

namespace engine {

class ScriptedRandom : public platform::RandomSource {
 public:
  explicit ScriptedRandom(platform::DiagnosticLog& log, std::uint64_t seed = 1) : log_(log) {
    Seed(seed);
  }
  void Seed(std::uint64_t seed);
  void Force(int value) { forced_.push_back(value); }
  int Range(int minInclusive, int maxExclusive) override;
  std::uint64_t NewGame() override;
  // Four 64-bit words in hexadecimal, space between.
  std::string State() const override;
  bool Restore(std::string_view state) override;

 private:
  std::uint64_t Next();

  platform::DiagnosticLog& log_;
  std::deque<int> forced_;
  std::uint64_t state_[4] = {};
  std::uint64_t seed_ = 0;
  bool drawn_ = false;  // since the last seed
};

}  // namespace engine
