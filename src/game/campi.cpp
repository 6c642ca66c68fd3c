/*
 * Finds the named component in the scene, lets it describe its fields and returns the one whose
 * name matches, or nothing if either is absent.
 */
#include "game/campi.h"

namespace risveglio {

std::optional<platform::FieldRef> TrovaCampo(const engine::Scene& scene, std::string_view nome) {
  std::string_view componente = "Eventi", campo = nome;
  // Only the first dot splits: "InizioPartita.l" gives component "InizioPartita" and field "l".
  if (const auto punto = nome.find('.'); punto != std::string_view::npos) {
    componente = nome.substr(0, punto);
    campo = nome.substr(punto + 1);
  }
  platform::Component* proprietario = scene.FindComponent(componente);
  if (proprietario == nullptr) return std::nullopt;
  platform::Fields campi;
  proprietario->Describe(campi);
  for (const auto& voce : campi.entries())
    if (voce.name == campo) return voce.field;
  return std::nullopt;
}

}  // namespace risveglio
