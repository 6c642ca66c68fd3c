// The record of the game being played, kept by the host: what the game began from and every
// input from outside the rules with the frame it came on, so that the game can be played again
// from its start. The save keeps it as one of its keys.
#pragma once

#include <string>

namespace platform {

class Recorder {
 public:
  virtual ~Recorder() = default;
  // The record so far as one line of text (it names its format and version).
  virtual std::string Record() const = 0;
};

}  // namespace platform
