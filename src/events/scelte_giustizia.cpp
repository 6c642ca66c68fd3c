// The investigations against the player and the pact with a powerful man.
#include "core/eventi.h"
#include "events/compilazione.h"
#include "events/risoluzione.h"

namespace risveglio {

namespace {

constexpr std::string_view kGiustizia = Eventi::SfondoGiustizia, kMafia = Eventi::sfondoMafia;

// A deal with the judges: the corruption inquiry ends and the player is marked, told on one line.
constexpr Passi Patteggiamento() {
  return {PerdiTratto{"TRINDAC"}, GuadagnaTratto{"TRMAR", "Marchiato"},
          Speciale{"RigaDelPatto",
                   [](Mossa& m) {
                     m.righe.emplace_back("TRINDAC", m.ev.Dizionario("TRINDAC") + " = 0 & " +
                                                         m.ev.Dizionario("TRMAR") + " + 1");
                   }},
          Popup{Giallo}};
}

constexpr Lista<RigaScelteScritta> Righe() {
  return {
      // Either trial has two verdicts only.
      {"EVGIU1",
       {Casuale("EVGIU1_SC1", "EVGIUPRO1", 50, 100, kGiustizia)},
       {Casuale("EVGIU1_SC2", "EVGIUPRO1", 50, 100, kGiustizia)},
       Patteggiamento()},
      {"EVGIU2",
       {Casuale("EVGIU2_SC1", "EVGIUPRO2", 50, 100, kGiustizia)},
       {Casuale("EVGIU2_SC2", "EVGIUPRO2", 50, 100, kGiustizia)},
       {Cambia{Stat::followers, -1000}, Popup{Rosso}}},
      {"EVMAF1",
       {Cambia{Stat::followers, +50}, GuadagnaTratto{"TRVIT", "Amico"}, RigaTratto("TRVIT"),
        Popup{Verde}},
       {},
       {GuadagnaTratto{"TRMAR", "Marchiato"}}},
      {"EVMAF2",
       {Casuale("EVMAF2_SC1", "EVMAF2SC1", 45, 65, kMafia)},
       {},
       {Casuale("EVMAF2_SC3", "EVMAF2SC3", 30, 65, kMafia)}},
  };
}

}  // namespace

std::span<const RigaScelte> ScelteGiustizia() {
  return Compilata<Righe>::righe;
}

}  // namespace risveglio
