// Reading the game's state by the names the console uses: a bare name is a field of Eventi
// ("aria", "TRINF", "GOVERNO"), "Component.field" a field of another component. The player
// only reads: nothing here writes a field.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene.h"
#include "platform/fields.h"

namespace risveglio::sim {

// One numeric field of the loaded scene: floats, ints and flags (read as 0 or 1).
class StateField {
 public:
  // Nothing when the scene has no such field or it is not a number.
  static std::optional<StateField> Find(engine::Scene& scene, std::string_view name);
  double Read() const;

 private:
  explicit StateField(platform::FieldRef field) : field_(field) {}
  platform::FieldRef field_;
};

// Several fields read together in a fixed order: a snapshot of the state.
class StateFields {
 public:
  explicit StateFields(std::vector<std::string> names) : names_(std::move(names)) {}
  const std::vector<std::string>& names() const { return names_; }
  // Resolves every name in a freshly loaded scene. A missing field reads 0; the first one
  // missing is named in `missing`, and the result is false.
  bool Attach(engine::Scene& scene, std::string* missing = nullptr);
  void Read(std::vector<double>& values) const;

 private:
  std::vector<std::string> names_;
  std::vector<std::optional<StateField>> fields_;
};

}  // namespace risveglio::sim
