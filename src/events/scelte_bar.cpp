// The evenings at the bar that have choices: their outcomes are drawn in the single-choice window.
#include "core/eventi.h"
#include "events/risoluzione.h"

namespace risveglio {

namespace {

constexpr std::string_view kBar = Eventi::SfondoBar;

// The countdown of a bar evening under its context name; it looks up its own outcome texts, so
// it gets their keys as they stand.
ContoAllaRovescia Serata(std::string_view evento, std::string_view contesto) {
  const std::string e(evento), c(contesto);
  return {contesto,
          Chiave(e + "_T"),
          Chiave(e + "_D"),
          {Fisso(c + "_1"), Fisso(c + "_2"), Fisso(c + "_3")},
          kBar};
}

}  // namespace

std::span<const RigaScelte> ScelteBar() {
  static const RigaScelte righe[] = {
      {"EVBAR2",
       {ReazioneEstratta{Chiave("EVBAR2_T"), "EVBAR2SC1", kBar}},
       {ReazioneEstratta{Fisso("Al bar con gli amici"), "EVBAR2SC2", kBar}},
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
  return righe;
}

}  // namespace risveglio
