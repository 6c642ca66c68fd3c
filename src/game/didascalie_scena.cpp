/*
 * Makes the labels that lie on a screen's panels and gives them their first text. A label is named
 * from its component and its field, and for captions that full name is also the key of the text.
 * Captions are returned as pairs of label and key, so their text can be written again later; fixed
 * texts are not returned.
 */
#include "game/didascalie_scena.h"

#include <string>

namespace risveglio {

namespace {

engine::Node& AggiungiLabel(engine::Scene& scene, std::string_view componente,
                            std::string_view pannello, std::string_view campo) {
  engine::Node* genitore = pannello.empty() ? nullptr : scene.FindNode(pannello);
  return scene.Add(std::string(componente) + "." + std::string(campo), engine::NodeKind::kLabel,
                   genitore);
}

}  // namespace

std::vector<Didascalia> AggiungiDidascalie(engine::Scene& scene, std::string_view componente,
                                           std::span<const PannelloDidascalie> pannelli) {
  std::vector<Didascalia> didascalie;
  for (const PannelloDidascalie& pannello : pannelli) {
    std::string_view campi = pannello.campi;
    while (!campi.empty()) {
      const auto fine = campi.find(' ');
      const std::string_view campo = campi.substr(0, fine);
      // After the last field find gives npos, so the whole rest is dropped; npos + 1 would wrap to
      // 0, nothing would be removed and the loop would not end.
      campi.remove_prefix(fine == std::string_view::npos ? campi.size() : fine + 1);
      // A leading or doubled blank gives an empty field, which would otherwise add a label named
      // just "componente.".
      if (campo.empty()) continue;
      engine::Node& label = AggiungiLabel(scene, componente, pannello.pannello, campo);
      label.SetText(TestoDidascalia(label.name(), "ITA"));
      // The pair points at the scene's own node, so it must not be used once the scene is gone.
      didascalie.push_back({&label, label.name()});
    }
  }
  return didascalie;
}

void AggiungiTestiDiScena(engine::Scene& scene, std::string_view componente,
                          std::span<const TestoDiScena> testi) {
  for (const TestoDiScena& testo : testi)
    AggiungiLabel(scene, componente, testo.pannello, testo.campo).SetText(testo.testo);
}

engine::Node* DidascaliaSu(engine::Scene& scene, std::string_view widget, std::string_view chiave) {
  engine::Node* nodo = scene.FindNode(widget);
  if (nodo) nodo->SetText(TestoDidascalia(chiave, "ITA"));
  return nodo;
}

}  // namespace risveglio
