// The bodies that turn by a steady step on every tick (the globe, its atmosphere). The rules set
// a turn once instead of asking for it on every frame. The turntable only counts the ticks: a
// body brings its angles up to the count when they are read, adding the same step once per tick
// as turning tick by tick would, and the change log hears of the turned bodies when a renderer
// reads it. So a tick costs nothing for a game nobody draws (the simulator, the console's frames).
#pragma once

#include <algorithm>
#include <vector>

#include "engine/change_log.h"

namespace engine {

class Node;

class Turntable {
 public:
  long long ticks() const { return ticks_; }
  void Tick() { ++ticks_; }

  void Add(Node& body) {
    if (std::find(turning_.begin(), turning_.end(), &body) == turning_.end())
      turning_.push_back(&body);
  }
  void Remove(const Node& body) { std::erase(turning_, &body); }
  // Records each turning body once if ticks have passed since the last time.
  void Record(ChangeLog& changeLog);

 private:
  std::vector<const Node*> turning_;
  long long ticks_ = 0;
  long long recorded_ = 0;  // the ticks the change log has heard of
};

}  // namespace engine
