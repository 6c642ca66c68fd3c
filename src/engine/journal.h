// The change journal: every write that changes what a renderer shows is recorded once, in order.
// A renderer (the browser host, a test) reads it after the ticks of a frame and applies it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

enum class Property : std::uint8_t {
  kActive,
  kText,
  kColor,
  kFontSize,
  kValue,
  kPicture,
  kTint,
  kInteractable,
  kMaterial,
  kRotation,
  kParticleColor,
  kTrigger,
  kBool,
  kTrack,
  kPlayback,
  kCameraSize,
  kCreated,
  kDestroyed,
};

struct Change {
  int node;  // the node's id in its scene
  Property property;
};

// Bounded, so a game nobody renders (tests, the simulator) never grows it: once full it
// forgets its entries and says so, and the reader then redraws everything.
class Journal {
 public:
  static constexpr std::size_t kCapacity = 4096;

  Journal() { changes_.reserve(kCapacity); }
  void Record(int node, Property property) {
    if (changes_.size() == kCapacity) {
      changes_.clear();
      overflowed_ = true;
    }
    changes_.push_back({node, property});
  }
  const std::vector<Change>& changes() const { return changes_; }
  bool overflowed() const { return overflowed_; }
  void Clear() {
    changes_.clear();
    overflowed_ = false;
  }

 private:
  std::vector<Change> changes_;
  bool overflowed_ = false;
};

}  // namespace engine
