// What the game asks of the application: scenes, copies of objects, quitting, the version.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

class Component;
class Object;

// A template object in the scene that can be copied at run time.
class Template {
 public:
  virtual Object& object() = 0;

 protected:
  ~Template() = default;
};

class Application {
 public:
  virtual ~Application() = default;
  // Loads scene 0 (title) or 1 (game) once the current frame or handler has finished.
  virtual void LoadScene(int index) = 0;
  virtual void Quit() = 0;
  virtual std::string_view Version() const = 0;
  // A copy of the template at the template's own place, with its components started before
  // its first frame.
  virtual Object& Instantiate(Template& original) = 0;
  // Destroys a copy `seconds` of game time from now.
  virtual void Destroy(Object& copy, float seconds) = 0;
  // Runs `step` once, at the start of the next frame of the loaded scene (before the
  // components' updates), so a component that acts on a change needs no frame of its own. A
  // step goes unrun if `asker` goes first (a copy's component, a scene unloaded).
  virtual void NextFrame(Component& asker, std::function<void()> step) = 0;
};

class DiagnosticLog {
 public:
  virtual ~DiagnosticLog() = default;
  virtual void Write(std::string_view line) = 0;
};

}  // namespace platform
