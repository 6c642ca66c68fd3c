/*
 * Inspects a running scene and turns each broken rule into a line of text, without stopping at the
 * first. Violazioni gathers the lines: Campi scans component fields and widgets for NaN, the world
 * state is held to its ranges, and Slot compares the free trait slots with what is shown. The last
 * two are skipped when their singleton is absent. A caller asks LimiteInArrivo before running a
 * frame and passes the answer to Violazioni after it, because the statistics are held to their
 * ranges just after a bounds check.
 */
#include "support/invarianti.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/tabella_tratti.h"
#include "platform/fields.h"

namespace risveglio::prova {

namespace {

constexpr int kBloccoEventi = 600;

// A bounded statistic, and how far the clock itself moves it after its bounds check in the
// same frame: the planet's health heals by half a point, the industry moves it by as much
// either way on hard difficulty and a sick planet wears it down a little; a wide sphere of
// knowledge grows by one.
struct Limitata {
  const char* nome;
  // A pointer to member, so one loop can read each statistic out of whichever Eventi is current.
  float Eventi::*campo;
  float massimo;
  // Slack below zero and above the maximum: terra may read from -1 to 101, bolla from 0 to 101,
  // fazione from 0 to 100 exactly.
  float passoGiu, passoSu;
};

constexpr Limitata kLimitate[] = {
    {"terra", &Eventi::terra, 100, 1, 1},
    {"aria", &Eventi::aria, 100, 1, 1},
    {"acqua", &Eventi::acqua, 100, 1, 1},
    {"fazione", &Eventi::fazione, 100, 0, 0},
    {"compinq", &Eventi::compinq, 100, 0, 0},
    {"comppol", &Eventi::comppol, 100, 0, 0},
    {"bolla", &Eventi::bolla, 100, 0, 1},
    {"sponsor", &Eventi::sponsor, 100, 0, 0},
    {"industrieEnergia", &Eventi::industrieEnergia, 100, 0, 0},
    {"followers", &Eventi::followers, 10000, 0, 0},
};

// NaN alone fails here; an infinity passes.
bool NumeroVero(float valore) {
  return !std::isnan(valore);
}

void Campi(const engine::Scene& scene, std::vector<std::string>& violazioni) {
  for (const std::string& componente : scene.ComponentNames()) {
    platform::Component* proprietario = scene.FindComponent(componente);
    platform::Fields campi;
    proprietario->Describe(campi);
    for (const auto& voce : campi.entries())
      if (float* const* numero = std::get_if<float*>(&voce.field); numero && !NumeroVero(**numero))
        violazioni.push_back(componente + "." + voce.name + " is not a number");
  }
  // A widget yields one line however many of its numbers are NaN, since its value, three colours
  // and three rotation axes are folded into one flag.
  for (const auto& nodo : scene.nodes()) {
    if (nodo == nullptr) continue;
    const platform::Color colori[] = {nodo->color(), nodo->tint(), nodo->particleColor()};
    bool vero = NumeroVero(nodo->value());
    for (const platform::Color& colore : colori)
      vero = vero && NumeroVero(colore.r) && NumeroVero(colore.g) && NumeroVero(colore.b) &&
             NumeroVero(colore.a);
    for (int asse = 0; asse < 3; ++asse) vero = vero && NumeroVero(nodo->rotation()[asse]);
    if (!vero)
      violazioni.push_back("widget " + nodo->name() + " holds a value that is not a number");
  }
}

void Slot(const GameManager& pannello, std::vector<std::string>& violazioni) {
  // Sorted as a copy, the panel being const: equal slots become neighbours for adjacent_find, and
  // binary_search below needs the order.
  std::vector<int> liberi = pannello.ListaPos;
  std::sort(liberi.begin(), liberi.end());
  if (std::adjacent_find(liberi.begin(), liberi.end()) != liberi.end())
    violazioni.push_back("a trait slot is free twice");
  std::vector<std::string_view> mostrati;
  // Slots are numbered from 1 in ListaPos but stored from 0, so slot 1 is tratti[0].
  for (int n = 1; n <= int(pannello.tratti.size()); ++n) {
    const platform::Image* slot = pannello.tratti[std::size_t(n - 1)];
    const bool libero = std::binary_search(liberi.begin(), liberi.end(), n);
    if (slot == nullptr) continue;
    // Shown must be the opposite of free, so equal flags are the fault: both true is a shown slot
    // still listed free, both false a hidden one that is not listed.
    if (slot->active() == libero)
      violazioni.push_back("trait slot " + std::to_string(n) +
                           (libero ? " is shown and free" : " is hidden and taken"));
    if (slot->active()) mostrati.push_back(slot->picture());
  }
  if (mostrati.size() > 13) violazioni.push_back("more than thirteen traits shown");
  // The picture for traits without one of their own may repeat, so it is left out of the duplicate
  // count.
  for (const Tratto& tratto : kTratti)
    if (tratto.immagine != kImmagineSenzaTratto &&
        std::count(mostrati.begin(), mostrati.end(), tratto.immagine) > 1)
      violazioni.push_back(std::string(tratto.codice) + " shown in two slots");
}

}  // namespace

bool LimiteInArrivo(const Eventi& eventi) {
  // An exact match on the hour, so the answer holds just for the frame about to run.
  return eventi.ore == kBloccoEventi && !eventi.Pausa && !eventi.GameOver;
}

std::vector<std::string> Violazioni(const engine::Scene& scene, bool dopoIlLimite) {
  std::vector<std::string> violazioni;
  Campi(scene, violazioni);
  if (const Eventi* eventi = Eventi::instance) {
    if (!(eventi->Toxic >= 0 && eventi->Toxic <= Eventi::kToxicMassima))
      violazioni.push_back("Toxic " + std::to_string(eventi->Toxic) + " outside 0 to 100");
    if (dopoIlLimite)
      for (const Limitata& statistica : kLimitate) {
        const float valore = eventi->*statistica.campo;
        // Written as "not inside" rather than "below or above", so a NaN, which fails both
        // comparisons, is reported too.
        if (!(valore >= -statistica.passoGiu && valore <= statistica.massimo + statistica.passoSu))
          violazioni.push_back(std::string(statistica.nome) + " " + std::to_string(valore) +
                               " outside its range after the bounds check");
      }
  }
  if (const GameManager* pannello = GameManager::instance) Slot(*pannello, violazioni);
  return violazioni;
}

}  // namespace risveglio::prova
