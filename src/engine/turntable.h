// The bodies that turn by a steady step on every tick (the globe, its atmosphere). The scene
// turns them all once per tick, so the rules set a turn once instead of asking for it on every
// frame; each turn is the same step, wrapped and recorded, as a Rotate per tick would make.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/node.h"

namespace engine {

class Turntable {
 public:
  // A step of (0, 0, 0) takes the body off.
  void Set(Node& body, float x, float y, float z) {
    Remove(body);
    if (x != 0 || y != 0 || z != 0) turning_.push_back({&body, x, y, z});
  }
  void Remove(const Node& body) {
    std::erase_if(turning_, [&](const Turning& t) { return t.body == &body; });
  }
  void Tick() const {
    for (const Turning& t : turning_) t.body->Turn(t.x, t.y, t.z);
  }

 private:
  struct Turning {
    Node* body;
    float x, y, z;
  };
  std::vector<Turning> turning_;
};

}  // namespace engine
