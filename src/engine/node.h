// One retained object of a scene: a panel, label, slider, image, button or body, with a stable
// name. It stands in for every widget kind of platform/widgets.h at once. Every write that
// changes a value goes to the change log once; an equal write records nothing.
// Left out: layout, drawing and input, which are the renderer's; a body's rotation is only
// summed up.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/change_log.h"
#include "engine/turntable.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace engine {

enum class NodeKind { kObject, kLabel, kSlider, kImage, kButton, kBody };

class Node final : public platform::Button, public platform::Slider, public platform::Body {
 public:
  Node(ChangeLog& changeLog, Turntable& turntable, int id, std::string name, NodeKind kind,
       Node* parent)
      : log_(changeLog),
        turntable_(turntable),
        id_(id),
        name_(std::move(name)),
        kind_(kind),
        parent_(parent),
        turned_(turntable.ticks()) {}

  int id() const { return id_; }
  const std::string& name() const { return name_; }
  NodeKind kind() const { return kind_; }
  Node* parent() const { return parent_; }
  // Shown on screen: active itself and every parent active.
  bool visible() const { return active_ && (parent_ == nullptr || parent_->visible()); }

  void SetActive(bool active) override { Write(active_, active, Property::kActive); }
  bool active() const override { return active_; }

  void SetText(std::string_view text) override;
  const std::string& text() const override { return text_; }
  void MirrorText(platform::Component& mirror) override { textMirror_ = &mirror; }
  void SetColor(platform::Color color) override { Write(color_, color, Property::kColor); }
  platform::Color color() const override { return color_; }
  void SetFontSize(int size) override { Write(fontSize_, size, Property::kFontSize); }
  int fontSize() const override { return fontSize_; }

  // A slider shows a value within its range; by default it has none.
  void SetValue(float value) override {
    Write(value_, value < min_ ? min_ : value > max_ ? max_ : value, Property::kValue);
  }
  float value() const override { return value_; }
  void SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
  }
  float min() const { return min_; }
  float max() const { return max_; }

  void SetPicture(std::string_view picture) override;
  const std::string& picture() const override { return picture_; }
  void SetTint(platform::Color color) override { Write(tint_, color, Property::kTint); }
  platform::Color tint() const override { return tint_; }

  void SetInteractable(bool value) override {
    Write(interactable_, value, Property::kInteractable);
  }
  bool interactable() const override { return interactable_; }

  void SetMaterial(std::string_view material) override;
  const std::string& material() const override { return material_; }
  void Rotate(float x, float y, float z) override {
    if (x == 0 && y == 0 && z == 0) return;
    CatchUp();
    Turn(x, y, z);
    log_.Record(id_, Property::kRotation);
  }
  void Spin(float x, float y, float z) override;
  // Brought up to the turntable's ticks first: a spun body turns only when it is looked at.
  const float* rotation() const {
    CatchUp();
    return rotation_;
  }
  void SetParticleColor(platform::Color color) override {
    Write(particleColor_, color, Property::kParticleColor);
  }
  platform::Color particleColor() const { return particleColor_; }

 private:
  bool spinning() const { return spin_[0] != 0 || spin_[1] != 0 || spin_[2] != 0; }
  void CatchUp() const;
  void Turn(float x, float y, float z) const {
    TurnAxis(rotation_[0], x);
    TurnAxis(rotation_[1], y);
    TurnAxis(rotation_[2], z);
  }
  template <class T>
  void Write(T& field, const T& value, Property property) {
    if (field == value) return;
    field = value;
    log_.Record(id_, property);
  }
  // An angle is in [0, 360) exactly when its bits, read as a whole number, are below those of
  // 360: one comparison instead of two. -0 and NaN read above it, and the wrap gives them back
  // as they are. (std::bit_cast is not in every standard library yet: libc++ 14.)
  static void TurnAxis(float& angle, float step) {
    angle += step;
    if (__builtin_bit_cast(std::uint32_t, angle) >= __builtin_bit_cast(std::uint32_t, 360.0f))
        [[unlikely]]
      angle = WithinOneTurn(angle);
  }
  static float WithinOneTurn(float angle);

  ChangeLog& log_;
  Turntable& turntable_;
  int id_;
  std::string name_;
  NodeKind kind_;
  Node* parent_;
  bool active_ = true;
  std::string text_;
  platform::Component* textMirror_ = nullptr;
  platform::Color color_ = platform::colors::kWhite;
  int fontSize_ = 14;
  float value_ = 0;
  float min_ = -std::numeric_limits<float>::infinity();
  float max_ = std::numeric_limits<float>::infinity();
  std::string picture_;
  platform::Color tint_ = platform::colors::kWhite;
  bool interactable_ = true;
  std::string material_;
  mutable float rotation_[3] = {0, 0, 0};
  float spin_[3] = {0, 0, 0};  // the step of every tick
  mutable long long turned_;   // the turntable's ticks that rotation_ holds
  platform::Color particleColor_ = platform::colors::kWhite;
};

}  // namespace engine
