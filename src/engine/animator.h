// A named animation controller, standing in for the engine's animation controllers. Triggers
// and booleans go to the change log for the renderer; the state progress runs at a fixed rate per
// tick from the last trigger or change of a boolean (either moves the controller to another
// state), so rules that wait for an animation to end behave the same on every host. The ticks
// are the scene's one count: the progress is brought up to it when read, adding the same step
// once per tick as counting tick by tick would, so a frame costs the controllers nothing.
// Left out: the motion itself (the renderer plays it), states, blending and transitions;
// InTransition is always false and every state lasts the same number of ticks.
#pragma once

#include <map>
#include <string>

#include "engine/change_log.h"
#include "platform/widgets.h"

namespace engine {

class AnimatorNode final : public platform::Animator {
 public:
  AnimatorNode(ChangeLog& changeLog, const long long& sceneTicks, int id, std::string name,
               float ticksPerState)
      : log_(changeLog),
        sceneTicks_(sceneTicks),
        id_(id),
        name_(std::move(name)),
        ticksPerState_(ticksPerState),
        counted_(sceneTicks) {}

  const std::string& name() const { return name_; }
  int id() const { return id_; }
  const std::string& lastTrigger() const { return lastTrigger_; }
  int triggerCount() const { return triggerCount_; }
  const std::map<std::string, bool, std::less<>>& bools() const { return bools_; }

  void SetTrigger(std::string_view trigger) override {
    lastTrigger_.assign(trigger);
    ++triggerCount_;
    Restart();
    log_.Record(id_, Property::kTrigger);
  }
  void SetBool(std::string_view name, bool value) override {
    auto it = bools_.find(name);
    if (it != bools_.end() && it->second == value) return;
    bools_[std::string(name)] = value;
    Restart();
    log_.Record(id_, Property::kBool);
  }
  bool GetBool(std::string_view name) const override {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
  }
  float StateProgress() const override {
    for (; counted_ < sceneTicks_; ++counted_) {
      const float next = progress_ + 1.0f / ticksPerState_;
      // Past this, further ticks add nothing.
      if (next == progress_) counted_ = sceneTicks_ - 1;
      progress_ = next;
    }
    return progress_;
  }
  bool InTransition() const override { return false; }

 private:
  void Restart() {
    progress_ = 0;
    counted_ = sceneTicks_;
  }

  ChangeLog& log_;
  const long long& sceneTicks_;
  int id_;
  std::string name_;
  float ticksPerState_;
  std::string lastTrigger_;
  int triggerCount_ = 0;
  mutable float progress_ = 0;
  mutable long long counted_;  // the scene's ticks that progress_ holds
  std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine
