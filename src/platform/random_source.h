#pragma once

namespace platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in [minInclusive, maxExclusive).
  virtual int Range(int minInclusive, int maxExclusive) = 0;
};

}  // namespace platform
