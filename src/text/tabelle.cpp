#include "text/tabelle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "text/colonne.h"

namespace text {
namespace {

constexpr Tabella kTabelle[] = {Tabella::Dizionario, Tabella::DiscorsiTraduzione,
                                Tabella::ScelteTraduzione, Tabella::Interfaccia};

// Each table's rows by key, built on first use: an event window looks up five texts as it
// opens, and a hash finds each with one comparison of keys where a search of the sorted rows
// took ten.
const Voce* Trova(Tabella tabella, std::string_view chiave) {
  using Indice = std::unordered_map<std::string_view, std::size_t>;  // key -> row
  static const std::array<Indice, std::size(kTabelle)> indici = [] {
    std::array<Indice, std::size(kTabelle)> fatti;
    for (const Tabella t : kTabelle) {
      const auto voci = Voci(t);
      Indice& indice = fatti[std::size_t(t)];
      indice.reserve(voci.size());
      for (std::size_t riga = 0; riga < voci.size(); ++riga)
        indice.emplace(voci[riga].chiave, riga);
    }
    return fatti;
  }();
  const Indice& indice = indici[std::size_t(tabella)];
  const auto trovata = indice.find(chiave);
  return trovata == indice.end() ? nullptr : &Voci(tabella)[trovata->second];
}

// The alternative of `sesso` among the forms "m:…|f:…"; the build makes sure both are there.
std::string_view Forma(std::string_view forme, Sesso sesso) {
  const char nome = sesso == Sesso::Femminile ? 'f' : 'm';
  // For "m:o|f:a" and the feminine, the first pass reads "m:o" and drops it with its bar, and the
  // second returns "a".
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
  // A number too long for the sixteen characters gives an empty text instead of a cut one.
  const std::string_view giorni(cifre.data(), errore == std::errc{} ? fine - cifre.data() : 0);

  while (!testo.empty()) {
    const auto apre = testo.find('{');
    // Without a '{' the position is npos, and substr then takes the whole rest.
    esito.append(testo.substr(0, apre));
    if (apre == std::string_view::npos) return;
    // With 12 days played, "Day {giorni}!" first adds "Day ", then reads the name "giorni" and
    // adds "12", and leaves "!" for the next pass.
    const auto chiude = testo.find('}', apre);
    const auto nome = testo.substr(apre + 1, chiude - apre - 1);
    if (nome.find(':') != std::string_view::npos)
      esito.append(Forma(nome, contesto.sesso));
    else
      esito.append(nome == "giorni" ? giorni : nome == "amico" ? contesto.amico : "");
    testo.remove_prefix(chiude == std::string_view::npos ? testo.size() : chiude + 1);
  }
}

// The first line of a language's file: this, then LANG ROWS FINGERPRINT BYTES PAGE, PAGE the
// size of the page's own words after the texts (the page reads them; the game checks their size).
constexpr std::string_view kFormato = "risveglio-testi 2 ";

// The index picks the language's Colonna, and 0 or 1 also picks the column written at
// installation. Callers must test for -1 before using it as an unsigned index.
int Indice(std::string_view lingua) {
  return lingua == "ITA" ? 0 : lingua == "ENG" ? 1 : -1;
}

// Each language's installed file, which its rows' texts point into, and whether it is there.
struct Colonna {
  // Must not be altered while rows view it: any reallocation would leave their texts dangling.
  std::string file;
  bool installata = false;
};
// Built on the first call, so it is ready even if that comes during static initialisation.
std::array<Colonna, 2>& Colonne() {
  static std::array<Colonna, 2> colonne;
  return colonne;
}

// The next field of `campi` (up to a space) as a whole number in `base`.
template <typename T>
bool Campo(std::string_view& campi, int base, T& valore) {
  const auto spazio = campi.find(' ');
  const std::string_view campo = campi.substr(0, spazio);
  campi.remove_prefix(spazio == std::string_view::npos ? campi.size() : spazio + 1);
  const auto [fine, errore] =
      std::from_chars(campo.data(), campo.data() + campo.size(), valore, base);
  // from_chars stops at the first character it can't use: "12x" reads as 12, and only the test of
  // `fine` against the end of the field rejects it.
  return !campo.empty() && errore == std::errc{} && fine == campo.data() + campo.size();
}

}  // namespace

std::string InstallaLingua(std::string_view lingua, std::string testi) {
  const int indice = Indice(lingua);
  if (indice < 0) return "no language \"" + std::string(lingua) + "\"";
  const std::string_view file = testi;
  const auto capo = file.find('\n');
  if (!file.starts_with(kFormato) || capo == std::string_view::npos)
    return "not a file of the game's texts";
  std::string_view campi = file.substr(kFormato.size(), capo - kFormato.size());
  const auto spazio = campi.find(' ');
  const std::string_view linguaFile = campi.substr(0, spazio);
  campi.remove_prefix(spazio == std::string_view::npos ? campi.size() : spazio + 1);
  std::size_t righe = 0, byte = 0, pagina = 0;
  std::uint32_t impronta = 0;
  if (!Campo(campi, 10, righe) || !Campo(campi, 16, impronta) || !Campo(campi, 10, byte) ||
      !Campo(campi, 10, pagina) || !campi.empty())
    return "a malformed first line";
  if (linguaFile != lingua)
    return "the texts of " + std::string(linguaFile) + ", not of " + std::string(lingua);
  std::size_t attese = 0;
  for (const Tabella tabella : kTabelle) attese += VociDaScrivere(tabella).size();
  if (righe != attese || impronta != kImprontaChiavi)
    return "written for another build of the game (" + std::to_string(righe) + " rows, not " +
           std::to_string(attese) + ", or other keys)";
  const std::size_t seguono = file.size() - capo - 1;
  if (pagina > seguono || seguono - pagina != byte)
    return "cut short or run over: " + std::to_string(seguono) + " bytes of texts and words, not " +
           std::to_string(byte) + " + " + std::to_string(pagina);
  const std::string_view corpo = file.substr(capo + 1, byte);
  const auto fini = std::size_t(std::count(corpo.begin(), corpo.end(), '\0'));
  if (fini != righe || (!corpo.empty() && corpo.back() != '\0'))
    return std::to_string(fini) + " texts ended, not " + std::to_string(righe);

  // The file fits: every row points at its text in it, and the file it replaces goes after.
  // The page's words are the page's: the game keeps none of them.
  testi.resize(capo + 1 + byte);
  Colonna& colonna = Colonne()[std::size_t(indice)];
  const std::string sostituito = std::exchange(colonna.file, std::move(testi));
  std::string_view resto = std::string_view(colonna.file).substr(capo + 1);
  for (const Tabella tabella : kTabelle) {
    for (Voce& voce : VociDaScrivere(tabella)) {
      const auto fine = resto.find('\0');
      (indice == 0 ? voce.ita : voce.eng) = resto.substr(0, fine);
      resto.remove_prefix(fine + 1);
    }
  }
  colonna.installata = true;
  return {};
}

bool LinguaPresente(std::string_view lingua) {
  const int indice = Indice(lingua);
  // An unknown code is absent even when the texts are compiled in.
  return indice >= 0 && (kTestiCompilati || Colonne()[std::size_t(indice)].installata);
}

std::string Cerca(Tabella tabella, std::string_view chiave, std::string_view lingua,
                  const Contesto& contesto) {
  const bool italiano = lingua == "ITA";
  if (!italiano && lingua != "ENG") return {};
  const Voce* voce = Trova(tabella, chiave);
  if (voce == nullptr) return {};
  const std::string_view testo = italiano ? voce->ita : voce->eng;
  if (testo.find('{') == std::string_view::npos) return std::string(testo);
  std::string esito;
  // Only an estimate, with room for one friend's name and one number; a text that repeats them
  // makes the string grow.
  esito.reserve(testo.size() + contesto.amico.size() + 16);
  Componi(testo, contesto, esito);
  return esito;
}

// Interfaccia has no name here, so asking for it answers nullopt, like any unknown name.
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
