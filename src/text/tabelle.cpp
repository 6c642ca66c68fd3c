#include "text/tabelle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace text {
namespace {

const Voce* Trova(Tabella tabella, std::string_view chiave) {
  const auto voci = Voci(tabella);
  const auto it = std::lower_bound(voci.begin(), voci.end(), chiave,
                                   [](const Voce& v, std::string_view k) { return v.chiave < k; });
  return it != voci.end() && it->chiave == chiave ? &*it : nullptr;
}

// The alternative of `sesso` among the forms "m:…|f:…"; the build makes sure both are there.
std::string_view Forma(std::string_view forme, Sesso sesso) {
  const char nome = sesso == Sesso::Femminile ? 'f' : 'm';
  for (;;) {
    const auto fine = forme.find('|');
    const auto forma = forme.substr(0, fine);
    if (forma.size() >= 2 && forma[0] == nome && forma[1] == ':') return forma.substr(2);
    if (fine == std::string_view::npos) return {};
    forme.remove_prefix(fine + 1);
  }
}

// Writes `testo` into `esito`, replacing each {name} with its value and each {m:…|f:…} with
// the form of the player's sex. The data build admits no other braces, so a '{' always opens
// a known placeholder or a pair of forms.
void Componi(std::string_view testo, const Contesto& contesto, std::string& esito) {
  std::array<char, 16> cifre{};
  const auto [fine, errore] =
      std::to_chars(cifre.data(), cifre.data() + cifre.size(), contesto.giorniDiGioco);
  const std::string_view giorni(cifre.data(), errore == std::errc{} ? fine - cifre.data() : 0);

  while (!testo.empty()) {
    const auto apre = testo.find('{');
    esito.append(testo.substr(0, apre));
    if (apre == std::string_view::npos) return;
    const auto chiude = testo.find('}', apre);
    const auto nome = testo.substr(apre + 1, chiude - apre - 1);
    if (nome.find(':') != std::string_view::npos)
      esito.append(Forma(nome, contesto.sesso));
    else
      esito.append(nome == "giorni" ? giorni : nome == "amico" ? contesto.amico : "");
    testo.remove_prefix(chiude == std::string_view::npos ? testo.size() : chiude + 1);
  }
}

}  // namespace

std::string Cerca(Tabella tabella, std::string_view chiave, std::string_view lingua,
                  const Contesto& contesto) {
  const bool italiano = lingua == "ITA";
  if (!italiano && lingua != "ENG") return {};
  const Voce* voce = Trova(tabella, chiave);
  if (voce == nullptr) return {};
  const std::string_view testo = italiano ? voce->ita : voce->eng;
  if (testo.find('{') == std::string_view::npos) return std::string(testo);
  std::string esito;
  esito.reserve(testo.size() + contesto.amico.size() + 16);
  Componi(testo, contesto, esito);
  return esito;
}

std::optional<Tabella> TabellaPerNome(std::string_view nome) {
  static constexpr std::pair<std::string_view, Tabella> kNomi[] = {
      {"Dizionario", Tabella::Dizionario},
      {"DiscorsiTraduzione", Tabella::DiscorsiTraduzione},
      {"ScelteTraduzione", Tabella::ScelteTraduzione},
  };
  for (const auto& [n, t] : kNomi)
    if (n == nome) return t;
  return std::nullopt;
}

}  // namespace text
