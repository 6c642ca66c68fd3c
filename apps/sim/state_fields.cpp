#include "apps/sim/state_fields.h"

namespace risveglio::sim {

std::optional<StateField> StateField::Find(engine::Scene& scene, std::string_view name) {
  std::string_view component = "Eventi", field = name;
  if (const auto dot = name.find('.'); dot != std::string_view::npos) {
    component = name.substr(0, dot);
    field = name.substr(dot + 1);
  }
  platform::Component* owner = scene.FindComponent(component);
  if (owner == nullptr) return std::nullopt;
  platform::Fields fields;
  owner->Describe(fields);
  for (const auto& entry : fields.entries()) {
    if (entry.name != field) continue;
    const bool numeric = std::holds_alternative<float*>(entry.field) ||
                         std::holds_alternative<int*>(entry.field) ||
                         std::holds_alternative<bool*>(entry.field);
    if (!numeric) return std::nullopt;
    return StateField(entry.field);
  }
  return std::nullopt;
}

double StateField::Read() const {
  if (auto* f = std::get_if<float*>(&field_)) return **f;
  if (auto* i = std::get_if<int*>(&field_)) return **i;
  return **std::get_if<bool*>(&field_) ? 1 : 0;
}

bool StateFields::Attach(engine::Scene& scene, std::string* missing) {
  fields_.clear();
  bool all = true;
  for (const std::string& name : names_) {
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
