// What the engine does with a game component: wake it, start it, tick it.
#pragma once

namespace platform {

struct Host;
class Fields;
class Component;

// What ticks the components: told when one rests or is roused, and counting the ticks.
class Roster {
 public:
  virtual void Rested(Component& component) = 0;
  virtual void Roused(Component& component) = 0;
  // The ticks run so far; during a tick, the ones before it.
  virtual long long Ticks() const = 0;
  // Rouses `component` as tick number `tick` begins, in place of any earlier such request.
  virtual void RouseAt(Component& component, long long tick) = 0;

 protected:
  ~Roster() = default;
};

class Component {
 public:
  virtual ~Component() = default;

  // The scene wakes every component first, then starts them all, then ticks them once per frame.
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}

  // Names the fields and widgets tools may read and write (the console, tests).
  virtual void Describe(Fields&) {}
  // A tool has written fields of the scene: a component that works something out from its
  // fields only when they change catches up here.
  virtual void FieldsWritten() {}

  Host& host() const { return *host_; }
  void AttachHost(Host& host) { host_ = &host; }

  // A component whose Update has nothing to do until something it mirrors changes rests (from
  // its Update): the scene skips its Update until whatever changes that rouses it.
  bool resting() const { return resting_; }
  void Rouse() {
    if (!resting_) return;
    resting_ = false;
    if (roster_ != nullptr) roster_->Roused(*this);
  }
  void JoinRoster(Roster& roster) { roster_ = &roster; }

 protected:
  long long Ticks() const { return roster_ != nullptr ? roster_->Ticks() : 0; }
  void RouseAt(long long tick) {
    if (roster_ != nullptr) roster_->RouseAt(*this, tick);
  }
  void Rest() {
    resting_ = true;
    if (roster_ != nullptr) roster_->Rested(*this);
  }

 private:
  Host* host_ = nullptr;
  Roster* roster_ = nullptr;
  bool resting_ = false;
};

// The component's registered `instance`: one per running scene. It is thread-local so that
// several games can run side by side, one per thread, and it is cleared when the
// component is destroyed with its scene.
template <class T>
class Registered {
 public:
  static inline thread_local T* instance = nullptr;

 protected:
  // Registers this component unless another one already is.
  void Register() {
    if (instance != nullptr) return;
    instance = static_cast<T*>(this);
    registered_ = true;
  }
  // By the flag, not by comparing pointers: here the T around this base is already gone.
  ~Registered() {
    if (registered_) instance = nullptr;
  }

 private:
  bool registered_ = false;
};

}  // namespace platform
