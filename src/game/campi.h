// A field of the loaded scene by the name tools use: "Component.field", or a bare name for a
// field of Eventi ("aria", "TRINF"). The console and the simulator read the game through it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene.h"
#include "platform/fields.h"

namespace risveglio {

std::optional<platform::FieldRef> TrovaCampo(const engine::Scene& scene, std::string_view nome);

}  // namespace risveglio
