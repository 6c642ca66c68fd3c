/*
 * Stores the chosen language as given, unchecked, and returns a caption's text unchanged, whatever
 * the language.
 */
#include "text/interfaccia/lingua_interfaccia.h"

namespace risveglio {

void LinguaInterfaccia::CambioLingua(std::string_view lingua) { language = lingua; }

void LinguaInterfaccia::Inflazione(float) {}

std::string LinguaInterfaccia::TraduzioneOccasionale(std::string_view stringa) const {
  return std::string(stringa);
}

}  // namespace risveglio
