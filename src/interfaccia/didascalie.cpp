/*
 * Looks captions up in the interface text table and writes them to their widgets, all in one
 * language.
 */
#include "interfaccia/didascalie.h"

#include "text/tabelle.h"

namespace risveglio {

std::string TestoDidascalia(std::string_view chiave, std::string_view lingua) {
  return text::Cerca(text::Tabella::Interfaccia, chiave, lingua, {});
}

bool ScriviDidascalie(std::span<const Didascalia> didascalie, std::string_view lingua) {
  // Checked before the first write, so a refused code touches no widget.
  if (lingua != "ITA" && lingua != "ENG") return false;
  for (const Didascalia& didascalia : didascalie)
    didascalia.widget->SetText(TestoDidascalia(didascalia.chiave, lingua));
  return true;
}

}  // namespace risveglio
