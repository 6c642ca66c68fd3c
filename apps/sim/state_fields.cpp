/*
 * Resolves field names to typed pointers into the scene once, then reads through them at each
 * snapshot, so the scene must still be alive and Attach must run again after another is loaded.
 */
#include "apps/sim/state_fields.h"

#include "game/campi.h"

namespace risveglio::sim {

std::optional<StateField> StateField::Find(engine::Scene& scene, std::string_view name) {
  const auto field = TrovaCampo(scene, name);
  if (!field) return std::nullopt;
  const bool numeric = std::holds_alternative<float*>(*field) ||
                       std::holds_alternative<int*>(*field) ||
                       std::holds_alternative<bool*>(*field);
  if (!numeric) return std::nullopt;
  return StateField(*field);
}

double StateField::Read() const {
  if (auto* f = std::get_if<float*>(&field_)) return **f;
  if (auto* i = std::get_if<int*>(&field_)) return **i;
  // Find lets through only three pointer types, so what remains here is a bool.
  return **std::get_if<bool*>(&field_) ? 1 : 0;
}

bool StateFields::Attach(engine::Scene& scene, std::string* missing) {
  fields_.clear();
  bool all = true;
  for (const std::string& name : names_) {
    // A missing field still takes a slot, which keeps positions aligned with names_.
    fields_.push_back(StateField::Find(scene, name));
    if (!fields_.back() && all) {
      all = false;
      if (missing) *missing = name;
    }
  }
  return all;
}

void StateFields::Read(std::vector<double>& values) const {
  values.resize(fields_.size());
  for (std::size_t i = 0; i < fields_.size(); ++i) values[i] = fields_[i] ? fields_[i]->Read() : 0;
}

}  // namespace risveglio::sim
