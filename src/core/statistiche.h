// The statistics of the world state, one row each: its field, its slider on the stat panel (money
// shows on a label instead), the range the bounds keep, its phrase key in change reports, the
// traits that scale its gains and losses, its saved key and what a missing saved key gives.
// The bounds, the panel, the change reports, the saved game and the page's gauges all read
// this table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/eventi.h"
#include "core/game_manager.h"

namespace risveglio {

// The statistics a rule can change.
enum class Stat {
  aria,
  acqua,
  terra,
  compinq,
  comppol,
  followers,
  fazione,
  sponsor,
  bolla,
  industrieEnergia,
  denaro
};

// A gain (or a loss) grows by perLivello for each level of the trait.
struct Scala {
  int Eventi::*tratto = nullptr;
  int perLivello = 0;
};

// How a change shows in the pop-up: the line "phrase + amount" (or " - "), or, for a statistic
// reported by its sign alone, the phrase of a gain or the phrase of a loss, without the amount.
struct Frase {
  std::string_view chiave;
  std::string_view calo = {};  // the phrase of a loss; empty: the amount is shown
};

struct Statistica {
  Stat stat;
  float Eventi::*campo;
  // The stat panel's slider and its name in the scene; none for money, shown on its label.
  platform::Slider* GameManager::*slider;
  std::string_view nomeSlider;
  // The bounds keep it within 0 and this; none: not bounded.
  std::optional<float> massimo;
  Frase frase;
  Scala su, giu;
  std::string_view chiave;
  // What the load gives it when the save lacks its key; none: it keeps its start value and
  // its slider is left alone.
  std::optional<float> assente;
};

constexpr std::nullopt_t kNessuno = std::nullopt;
// The top of a statistic measured out of a hundred: the elements, the industry's renewable
// share, the competences, the faction, the sphere of knowledge, the sponsor.
constexpr float kPieno = 100;

// In the order in which the bounds are checked. One row a line.
// clang-format off
inline constexpr Statistica kStatistiche[] = {
  // stat                   field                      slider                               slider's name            range     phrase                        gain scale             loss scale             saved key           missing
  {Stat::terra,            &Eventi::terra,            &GameManager::terra,                 "terra",                 100,      {"terra"},                    {},                    {},                    "terra",            20},
  {Stat::aria,             &Eventi::aria,             &GameManager::aria,                  "aria",                  100,      {"aria"},                     {},                    {},                    "aria",             20},
  {Stat::acqua,            &Eventi::acqua,            &GameManager::acqua,                 "acqua",                 100,      {"acqua"},                    {},                    {},                    "acqua",            20},
  {Stat::fazione,          &Eventi::fazione,          &GameManager::fazioni,               "fazioni",               100,      {"fazione"},                  {},                    {},                    "fazione",          kNessuno},
  {Stat::compinq,          &Eventi::compinq,          &GameManager::compinq,               "compinq",               100,      {"compinq"},                  {},                    {},                    "compinq",          kNessuno},
  {Stat::comppol,          &Eventi::comppol,          &GameManager::comppol,               "comppol",               100,      {"comppol"},                  {},                    {},                    "comppol",          kNessuno},
  {Stat::bolla,            &Eventi::bolla,            &GameManager::bolla,                 "bolla",                 100,      {"bolla"},                    {&Eventi::TRORA, 1},   {&Eventi::TRCOM, 1},   "bolla",            kNessuno},
  {Stat::sponsor,          &Eventi::sponsor,          &GameManager::sponsor,               "sponsor",               100,      {"sponsor"},                  {},                    {},                    "sponsor",          kNessuno},
  {Stat::industrieEnergia, &Eventi::industrieEnergia, &GameManager::industrialeEnergetico, "industrialeEnergetico", 100,      {"industria+", "industria-"}, {},                    {},                    "IndustrieEnergia", 30},
  {Stat::followers,        &Eventi::followers,        &GameManager::followers,             "followers",             10000,    {"followers"},                {&Eventi::TRINF, 100}, {&Eventi::TRVEN, 100}, "followers",        kNessuno},
  {Stat::denaro,           &Eventi::denaro,           nullptr,                             {},                      kNessuno, {"denaro"},                   {},                    {&Eventi::TRSPE, 100}, "denaro",           2000},
};
// clang-format on

inline constexpr std::size_t kQuanteStatistiche = std::size(kStatistiche);
static_assert(std::size_t(Stat::denaro) + 1 == kQuanteStatistiche, "one row per statistic");

// The row of a statistic.
constexpr const Statistica& StatisticaDi(Stat stat) {
  constexpr std::array<std::size_t, kQuanteStatistiche> kRighe = [] {
    std::array<std::size_t, kQuanteStatistiche> righe{};
    for (std::size_t riga = 0; riga < kQuanteStatistiche; ++riga)
      righe[std::size_t(kStatistiche[riga].stat)] = riga;
    return righe;
  }();
  return kStatistiche[kRighe[std::size_t(stat)]];
}

inline float& Valore(Eventi& ev, Stat stat) {
  return ev.*StatisticaDi(stat).campo;
}

// The one way a rule changes a statistic: the field and its slider (money: its label) at once;
// a panel the scene lacks shows nothing.
void ScriviStatistica(Eventi& ev, Stat stat, float valore);
inline void SommaStatistica(Eventi& ev, Stat stat, float variazione) {
  ScriviStatistica(ev, stat, Valore(ev, stat) + variazione);
}

}  // namespace risveglio
