// The journal's saved form, beside the saved game in the same store. Text, one entry a line:
//
//   risveglio-diario 2
//   numero 42                      entries ever written
//   riassunto 3 3 1 0 0 2 0        entries no longer kept in full, by kind
//   traguardi 0 10                 the rows of the achievements of this game
//   voce answer 12 EVSOC3 1 - EVSOC3 followers=100 denaro=-50
//   svolta decision 30 DEBAR 0 - - bolla=2
//   end 2                          how many voce and svolta lines there are
//
// An entry line: kind, day, code, button, follow-up, the key of the answered window's texts
// ("-" for none or for a code that is not one word), then the changes by field name. A text
// of another version, longer than a journal can be, or damaged anywhere, reads as an empty
// journal: it never stops a game from loading.
#include <algorithm>
#include <cmath>

#include "core/eventi.h"
#include "journal/diario.h"
#include "journal/testo_riga.h"
#include "platform/host.h"

namespace risveglio {

namespace {

constexpr std::string_view kIntestazione = "risveglio-diario 2";
// Above what kVoci entries and the turning points can take, each changing every field; within
// the longest value a save file carries (engine/save_format.h).
constexpr std::size_t kTestoMassimo = 512 * 1024;
constexpr int kGiornoMassimo = 1'000'000'000;

bool UnaParola(std::string_view codice) {
  return !codice.empty() && codice != "-" &&
         codice.find_first_of(" \t\r\n=") == std::string_view::npos;
}

void ScriviCodice(std::string& uscita, std::string_view codice) {
  uscita += UnaParola(codice) ? codice : "-";
}

void ScriviVoce(std::string& uscita, std::string_view inizio, const Voce& voce) {
  uscita += inizio;
  uscita += ' ';
  uscita += kNomiGeneri[std::size_t(voce.genere)];
  uscita += ' ';
  AggiungiNumero(uscita, voce.giorno);
  uscita += ' ';
  ScriviCodice(uscita, voce.genere == Genere::Traguardo ? "-" : voce.codice);
  uscita += ' ';
  AggiungiNumero(uscita, voce.scelta);
  uscita += ' ';
  ScriviCodice(uscita, voce.seguito);
  uscita += ' ';
  ScriviCodice(uscita, voce.testi);
  for (const Effetto& effetto : voce.effetti) {
    uscita += ' ';
    uscita += kCampiDiario[effetto.campo].nome;
    uscita += '=';
    AggiungiNumero(uscita, effetto.variazione);
  }
  uscita += '\n';
}

template <class T>
bool Intero(Parole& parole, T& valore, long long da, long long a) {
  long long letto = 0;
  if (!parole.Intero(letto) || letto < da || letto > a) return false;
  valore = T(letto);
  return true;
}

bool LeggiCodice(Parole& parole, std::string& codice) {
  const std::string_view parola = parole.Parola();
  if (parola.empty()) return false;
  codice = parola == "-" ? std::string_view() : parola;
  return true;
}

// One entry after its first word; false when anything in it is out of place.
bool LeggiVoce(Parole& parole, Voce& voce) {
  const auto* nome = std::find(kNomiGeneri.begin(), kNomiGeneri.end(), parole.Parola());
  if (nome == kNomiGeneri.end()) return false;
  voce.genere = Genere(nome - kNomiGeneri.begin());
  if (!Intero(parole, voce.giorno, 0, kGiornoMassimo) || !LeggiCodice(parole, voce.codice) ||
      !Intero(parole, voce.scelta, 0, 1000) || !LeggiCodice(parole, voce.seguito) ||
      !LeggiCodice(parole, voce.testi))
    return false;
  if (voce.genere == Genere::Traguardo) {
    if (std::size_t(voce.scelta) >= std::size(kAchievements)) return false;
    voce.codice = kAchievements[voce.scelta].chiave;
  }
  while (!parole.Finita()) {
    const std::string_view coppia = parole.Parola();
    const std::size_t uguale = coppia.find('=');
    if (uguale == std::string_view::npos) return false;
    const auto campo = CampoPerNome(coppia.substr(0, uguale));
    double variazione = 0;
    if (!campo || !Parole::IntoNumero(coppia.substr(uguale + 1), variazione) ||
        !std::isfinite(variazione) || voce.effetti.size() == kNumeroCampi)
      return false;
    voce.effetti.push_back({std::uint8_t(*campo), variazione});
  }
  return true;
}

}  // namespace

void Diario::Start() {
  const platform::SettingsStore& store = host().store;
  const std::string voci = store.GetString(kChiaveVoci);
  if (!voci.empty() && !Leggi(voci)) host().log.Write("journal: unreadable, started anew");
  const std::string storia = store.GetString(kChiaveStoria);
  if (!storia.empty() && (storia.size() > kTestoMassimo || !storia_.Leggi(storia)))
    storia_.Svuota();
  if (const Eventi* ev = Eventi::instance) Giorno(*ev);
}

// Entries that did not change since the last save are in the store already.
void Diario::SalvaVoci(platform::SettingsStore& store, std::string_view chiave) {
  if (!cambiato_ && store.HasKey(chiave)) return;
  salvato_.clear();
  Scrivi(salvato_);
  store.SetString(chiave, salvato_);
  cambiato_ = false;
}

// The history has a new day every day.
void Diario::SalvaStoria(platform::SettingsStore& store, std::string_view chiave) {
  store.SetString(chiave, storia_.Testo());
}

void Diario::Scrivi(std::string& testo) const {
  testo += kIntestazione;
  testo += "\nnumero ";
  AggiungiNumero(testo, numero_);
  testo += "\nriassunto";
  for (long long n : riassunto_) {
    testo += ' ';
    AggiungiNumero(testo, n);
  }
  testo += "\ntraguardi";
  for (std::size_t riga = 0; riga < traguardi_.size(); ++riga) {
    if (!traguardi_[riga]) continue;
    testo += ' ';
    AggiungiNumero(testo, riga);
  }
  testo += '\n';
  const long long primo = numero_ - static_cast<long long>(voci_.size());
  while (scritte_ < voci_.size() && !InCorso(primo + static_cast<long long>(scritte_))) {
    const std::size_t prima = righe_.size();
    ScriviVoce(righe_, "voce", voci_[scritte_++]);
    lunghezze_.push_back(righe_.size() - prima);
  }
  testo += righe_;
  for (std::size_t i = scritte_; i < voci_.size(); ++i) ScriviVoce(testo, "voce", voci_[i]);
  if (!svolte_scritte_) {
    righe_svolte_.clear();
    for (const Voce& voce : svolte_) ScriviVoce(righe_svolte_, "svolta", voce);
    svolte_scritte_ = true;
  }
  testo += righe_svolte_;
  testo += "end ";
  AggiungiNumero(testo, voci_.size() + svolte_.size());
  testo += '\n';
}

bool Diario::Leggi(std::string_view testo) {
  Svuota();
  if (testo.size() > kTestoMassimo || !LeggiTutto(testo)) {
    Svuota();
    return false;
  }
  return true;
}

bool Diario::LeggiTutto(std::string_view testo) {
  Righe righe(testo);
  if (righe.Prossima() != kIntestazione) return false;
  Parole numero(righe.Prossima());
  if (numero.Parola() != "numero" || !Intero(numero, numero_, 0, kGiornoMassimo) ||
      !numero.Finita())
    return false;
  Parole riassunto(righe.Prossima());
  if (riassunto.Parola() != "riassunto") return false;
  for (long long& n : riassunto_)
    if (!Intero(riassunto, n, 0, kGiornoMassimo)) return false;
  Parole traguardi(righe.Prossima());
  if (!riassunto.Finita() || traguardi.Parola() != "traguardi") return false;
  while (!traguardi.Finita()) {
    std::size_t riga = 0;
    if (!Intero(traguardi, riga, 0, static_cast<long long>(traguardi_.size()) - 1)) return false;
    traguardi_[riga] = true;
  }
  std::size_t righeVoci = 0;
  while (righe.Altre()) {
    Parole parole(righe.Prossima());
    const std::string_view inizio = parole.Parola();
    if (inizio == "end") {
      std::size_t contate = 0;
      return Intero(parole, contate, 0, kVoci + kSvolte) && parole.Finita() && !righe.Altre() &&
             contate == righeVoci && numero_ >= static_cast<long long>(voci_.size());
    }
    Voce voce;
    if (!LeggiVoce(parole, voce)) return false;
    ++righeVoci;
    if (inizio == "voce" && voci_.size() < kVoci && svolte_.empty())
      voci_.push_back(std::move(voce));
    else if (inizio == "svolta" && svolte_.size() < kSvolte)
      svolte_.push_back(std::move(voce));
    else
      return false;
  }
  return false;
}

}  // namespace risveglio
