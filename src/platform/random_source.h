#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in [minInclusive, maxExclusive).
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // The seed a new game starts from, with the source started again from it, so that the game's
  // draws follow from its seed alone: the seed the source was given when nothing has been drawn
  // from it since, else one drawn from it.
  virtual std::uint64_t NewGame() = 0;
  // The whole state as text, kept with the save so that a continued game draws on as it would
  // have; Restore takes such a text back, and changes nothing (false) when it is not one.
  virtual std::string State() const = 0;
  virtual bool Restore(std::string_view state) = 0;
};

}  // namespace platform
