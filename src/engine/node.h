// One retained object of a scene: a panel, label, slider, image, button or body, with a stable
// name. It stands in for every widget kind of platform/widgets.h at once. Every write that
// changes a value goes to the journal once; an equal write records nothing.
// Left out: layout, drawing and input, which are the renderer's; a body's rotation is only
// summed up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/journal.h"
#include "platform/widgets.h"

namespace engine {

class Turntable;

enum class NodeKind { kObject, kLabel, kSlider, kImage, kButton, kBody };

class Node final : public platform::Button, public platform::Slider, public platform::Body {
 public:
  Node(Journal& journal, Turntable& turntable, int id, std::string name, NodeKind kind,
       Node* parent)
      : journal_(journal),
        turntable_(turntable),
        id_(id),
        name_(std::move(name)),
        kind_(kind),
        parent_(parent) {}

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
  unsigned textChanges() const override { return textChanges_; }
  void SetColor(platform::Color color) override { Write(color_, color, Property::kColor); }
  platform::Color color() const override { return color_; }
  void SetFontSize(int size) override { Write(fontSize_, size, Property::kFontSize); }
  int fontSize() const override { return fontSize_; }

  void SetValue(float value) override { Write(value_, value, Property::kValue); }
  float value() const override { return value_; }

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
    if (x != 0 || y != 0 || z != 0) Turn(x, y, z);
  }
  // A turn that is known to turn something. Here, in the header, so the scene's turntable
  // turns its bodies without a call each.
  void Turn(float x, float y, float z) {
    TurnAxis(rotation_[0], x);
    TurnAxis(rotation_[1], y);
    TurnAxis(rotation_[2], z);
    journal_.Record(id_, Property::kRotation);
  }
  void Spin(float x, float y, float z) override;
  const float* rotation() const { return rotation_; }
  void SetParticleColor(platform::Color color) override {
    Write(particleColor_, color, Property::kParticleColor);
  }
  platform::Color particleColor() const { return particleColor_; }

 private:
  template <class T>
  void Write(T& field, const T& value, Property property) {
    if (field == value) return;
    field = value;
    journal_.Record(id_, property);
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

  Journal& journal_;
  Turntable& turntable_;
  int id_;
  std::string name_;
  NodeKind kind_;
  Node* parent_;
  bool active_ = true;
  std::string text_;
  unsigned textChanges_ = 0;
  platform::Color color_ = platform::colors::kWhite;
  int fontSize_ = 14;
  float value_ = 0;
  std::string picture_;
  platform::Color tint_ = platform::colors::kWhite;
  bool interactable_ = true;
  std::string material_;
  float rotation_[3] = {0, 0, 0};
  platform::Color particleColor_ = platform::colors::kWhite;
};

}  // namespace engine
