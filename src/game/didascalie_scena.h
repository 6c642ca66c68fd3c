// Placing a screen's fixed captions in the scene: which panel each lies on, and the text the
// scene holds before any change of language (the Italian caption).
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene.h"
#include "interfaccia/didascalie.h"

namespace risveglio {

// The captions that lie on one panel: the fields of their widgets, separated by blanks.
struct PannelloDidascalie {
  std::string_view pannello;  // the panel's node; empty for the screen itself
  std::string_view campi;
};

// A label that keeps the text the scene gives it in every language.
struct TestoDiScena {
  std::string_view pannello, campo, testo;
};

// Adds a label "componente.field" for each field, under its panel (at the screen's root while
// the scene has no such panel), holding its Italian caption, and returns them as captions.
std::vector<Didascalia> AggiungiDidascalie(engine::Scene& scene, std::string_view componente,
                                           std::span<const PannelloDidascalie> pannelli);

void AggiungiTestiDiScena(engine::Scene& scene, std::string_view componente,
                          std::span<const TestoDiScena> testi);

// A caption that is the text of another component's widget (a button's, the loading text's):
// gives the widget its Italian caption; null while the scene has no such widget.
engine::Node* DidascaliaSu(engine::Scene& scene, std::string_view widget, std::string_view chiave);

}  // namespace risveglio
