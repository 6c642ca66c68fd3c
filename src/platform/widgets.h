// The interface objects the rules drive. Pictures, materials and tracks are names: the host maps
// them to art.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Component;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
}  // namespace colors

// Anything in the scene that can be shown or hidden.
class Object {
 public:
  virtual void SetActive(bool active) = 0;
  virtual bool active() const = 0;

 protected:
  ~Object() = default;
};

class Label : public virtual Object {
 public:
  virtual void SetText(std::string_view text) = 0;
  virtual const std::string& text() const = 0;
  // `mirror` is roused whenever the text changes from now on (one mirror a label).
  virtual void MirrorText(Component& mirror) = 0;
  virtual void SetColor(Color color) = 0;
  virtual Color color() const = 0;
  virtual void SetFontSize(int size) = 0;
  virtual int fontSize() const = 0;

 protected:
  ~Label() = default;
};

class Slider : public virtual Object {
 public:
  virtual void SetValue(float value) = 0;
  virtual float value() const = 0;

 protected:
  ~Slider() = default;
};

class Image : public virtual Object {
 public:
  virtual void SetPicture(std::string_view picture) = 0;
  virtual const std::string& picture() const = 0;
  virtual void SetTint(Color color) = 0;
  virtual Color tint() const = 0;

 protected:
  ~Image() = default;
};

// A button has a picture and a caption; an unresponsive one ignores presses.
class Button : public virtual Image, public virtual Label {
 public:
  virtual void SetInteractable(bool interactable) = 0;
  virtual bool interactable() const = 0;

 protected:
  ~Button() = default;
};

// An object whose look is a material, that can turn, and whose particles have a start colour.
class Body : public virtual Object {
 public:
  virtual void SetMaterial(std::string_view material) = 0;
  virtual const std::string& material() const = 0;
  virtual void Rotate(float x, float y, float z) = 0;
  // Turns by (x, y, z) degrees on every frame from now on, as a Rotate in every update would;
  // a new spin replaces it, and (0, 0, 0) stops it.
  virtual void Spin(float x, float y, float z) = 0;
  virtual void SetParticleColor(Color color) = 0;

 protected:
  ~Body() = default;
};

class Material {
 public:
  virtual const std::string& name() const = 0;
  virtual void SetColor(Color color) = 0;
  virtual Color color() const = 0;

 protected:
  ~Material() = default;
};

class Animator {
 public:
  virtual void SetTrigger(std::string_view trigger) = 0;
  virtual void SetBool(std::string_view name, bool value) = 0;
  virtual bool GetBool(std::string_view name) const = 0;
  // Progress of the current state: 0 at its start, 1 at its end (it may run past 1).
  virtual float StateProgress() const = 0;
  virtual bool InTransition() const = 0;

 protected:
  ~Animator() = default;
};

class AudioSource {
 public:
  virtual void SetTrack(std::string_view track) = 0;
  virtual const std::string& track() const = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  virtual bool playing() const = 0;

 protected:
  ~AudioSource() = default;
};

class Camera {
 public:
  virtual void SetOrthographicSize(float size) = 0;
  virtual float orthographicSize() const = 0;
  // Width over height of the screen.
  virtual float aspect() const = 0;
  // Calls `handler` each time the host tells the screen's new aspect.
  virtual void OnAspect(std::function<void()> handler) = 0;

 protected:
  ~Camera() = default;
};

}  // namespace platform
