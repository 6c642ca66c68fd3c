#include "core/eventi.h"
#include "text/tabelle.h"

namespace risveglio {

namespace {
std::string Cerca(const Eventi& eventi, text::Tabella tabella, std::string_view chiave) {
  return text::Cerca(tabella, chiave, eventi.lingua, {eventi.GiornoDiGioco, eventi.amico});
}
}  // namespace

std::string Eventi::Dizionario(std::string_view parola) const {
  return Cerca(*this, text::Tabella::Dizionario, parola);
}

std::string Eventi::DiscorsiTraduzione(std::string_view testo) const {
  return Cerca(*this, text::Tabella::DiscorsiTraduzione, testo);
}

std::string Eventi::ScelteTraduzione(std::string_view testo) const {
  return Cerca(*this, text::Tabella::ScelteTraduzione, testo);
}

}  // namespace risveglio
