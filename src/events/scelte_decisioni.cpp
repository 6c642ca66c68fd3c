// The windows of the player's decisions: an evening at the bar, a rally, a sponsor's reward and
// a green day.
#include "core/eventi.h"
#include "events/compilazione.h"
#include "events/risoluzione.h"

namespace risveglio {

namespace {

constexpr std::string_view kBar = Eventi::SfondoBar, kPolitica = Eventi::SfondoPolitica,
                           kIniziativa = Eventi::SfondoIniziativa;

// Drinks on me: the drunkard's trait, its pop-up and its achievement on every such roll.
constexpr Passi OffroIo() {
  return {Tiro{1, 9},
          Se{TiroAlPiu(2),
             {GuadagnaTratto{"TRBEO"}, RigaTratto("TRBEO"), Popup{Rosso}, Segnala{"Beone"}}}};
}

// A sponsor's reward: an amount drawn from the range, as a gain.
constexpr Passi Premio(Stat stat, int da, int a) {
  return {Tiro{da, a}, CambiaDelTiro{stat}, Popup{Verde}};
}

constexpr Lista<RigaScelteScritta> Righe() {
  return {
      {"DEBAR",
       {PopupFrase{"serata", Verde}},
       OffroIo(),
       {ReazioneEstratta{Chiave("DEBAR_SC3_T"), "DEBARSC3", kBar}}},
      {"DECOM",
       {ReazioneEstratta{Chiave("DECOM_T"), "DECOMSC1", kPolitica}},
       {ReazioneEstratta{Chiave("DECOM_T"), "DECOMSC2", kPolitica}},
       {}},
      {"DESPO",
       Premio(Stat::denaro, 500, 999),
       Premio(Stat::followers, 100, 299),
       {Cambia{Stat::bolla, +1}, Popup{Verde}}},
      {"DEVER",
       {Casuale("DEVER_SC1", "DEVERSC1", 45, 70, kIniziativa)},
       {Casuale("DEVER_SC2", "DEVERSC2", 45, 70, kIniziativa)},
       {Casuale("DEVER_SC3", "DEVERSC3", 45, 70, kIniziativa)}},
  };
}

}  // namespace

std::span<const RigaScelte> ScelteDecisioni() {
  return Compilata<Righe>::righe;
}

}  // namespace risveglio
