// The evenings at the bar that have choices: their outcomes are drawn in the single-choice window.
#include "core/eventi.h"
#include "events/compilazione.h"
#include "events/risoluzione.h"

namespace risveglio {

namespace {

constexpr std::string_view kBar = Eventi::SfondoBar;

// The countdown of a bar evening under its context name; it looks up its own outcome texts, so
// it gets their keys as they stand.
constexpr ContoAllaRovescia Serata(std::string_view evento, std::string_view contesto) {
  return {contesto, evento, TestiEsito::Chiavi, kBar};
}

constexpr Lista<RigaScelteScritta> Righe() {
  return {
      {"EVBAR2",
       {ReazioneEstratta{Chiave("EVBAR2_T"), "EVBAR2SC1", kBar}},
       {ReazioneEstratta{Chiave("EVBAR_SC3_T"), "EVBAR2SC2", kBar}},
       {ReazioneEstratta{Chiave("EVBAR_SC3_T"), "EVBAR2SC3", kBar}}},
      {"EVBAR3",
       {Serata("EVBAR3", "EVBAR3SC1")},
       {Serata("EVBAR3", "EVBAR3SC2")},
       {Serata("EVBAR3", "EVBAR3SC3")}},
      {"EVBAR4",
       {Serata("EVBAR4", "EVBAR4SC1")},
       {Serata("EVBAR4", "EVBAR4SC2")},
       {Serata("EVBAR4", "EVBAR4SC3")}},
  };
}

}  // namespace

std::span<const RigaScelte> ScelteBar() {
  return Compilata<Righe>::righe;
}

}  // namespace risveglio
