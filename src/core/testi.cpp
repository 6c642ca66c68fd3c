#include "core/eventi.h"
#include "core/ritratto.h"
#include "text/tabelle.h"

namespace risveglio {

std::string Eventi::Testo(text::Tabella tabella, std::string_view chiave) const {
  // The sex is the portrait's as it stands now; without a portrait the texts are masculine.
  const Ritratto* ritratto = Ritratto::instance;
  const auto sesso = ritratto && ritratto->Donna() ? text::Sesso::Femminile : text::Sesso::Maschile;
  return text::Cerca(tabella, chiave, lingua, {GiornoDiGioco, amico, sesso});
}

std::string Eventi::Dizionario(std::string_view parola) const {
  return Testo(text::Tabella::Dizionario, parola);
}

std::string Eventi::DiscorsiTraduzione(std::string_view testo) const {
  return Testo(text::Tabella::DiscorsiTraduzione, testo);
}

std::string Eventi::ScelteTraduzione(std::string_view testo) const {
  return Testo(text::Tabella::ScelteTraduzione, testo);
}

}  // namespace risveglio
