// The change log: every write that changes what a renderer shows is recorded once, in order.
// A renderer (the browser host, a test) reads it after the ticks of a frame and applies it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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
class ChangeLog {
 public:
  static constexpr std::size_t kCapacity = 4096;

  void Record(int node, Property property) {
    if (size_ == kCapacity) [[unlikely]] {
      size_ = 0;
      overflowed_ = true;
    }
    changes_[size_++] = {node, property};
  }
  std::span<const Change> changes() const { return {changes_.data(), size_}; }
  bool overflowed() const { return overflowed_; }
  void Clear() {
    size_ = 0;
    overflowed_ = false;
  }

 private:
  // Room for them all from the start: a record is one store and a count, and never allocates.
  std::vector<Change> changes_ = std::vector<Change>(kCapacity);
  std::size_t size_ = 0;
  bool overflowed_ = false;
};

}  // namespace engine
