// The load of the saved game when the game scene starts, after the calendar has its date. A key
// is used only when the store holds it; one of the wrong type counts as absent. A new game
// holds only "LINGUA", "sesso" and "Difficolta", so it starts from the start values.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "character/tabella_tratti.h"
#include "core/barra_alta.h"
#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/numeri.h"
#include "core/statistiche.h"
#include "platform/host.h"
#include "text/interfaccia/lingua_interfaccia.h"

namespace risveglio {

namespace {

using platform::SettingsStore;

// The order in which held traits fill the slots.
constexpr std::string_view kOrdineTratti[] = {
    "TRORA", "TRFOT", "TRPRO", "TRANI", "TRINF",   "TRSOP",   "TRVIT", "TRCOM", "TRVEN",
    "TRMEM", "TRSPE", "TRBAN", "TRBEO", "TRINDAC", "TRINDAV", "TRMAR", "TREST", "TRPOL"};

// A flag restored from its int mirror; some show a badge.
struct Bandiera {
  std::string_view chiave;
  int Eventi::*specchio;
  bool Eventi::*bandiera;
  std::string_view distintivo;
};

constexpr Bandiera kAmbizioni[] = {
    {"AMINF", &Eventi::aminf, &Eventi::AMINF, {}},
    {"AMPOL", &Eventi::ampol, &Eventi::AMPOL, {}},
    {"MOV", &Eventi::mov, &Eventi::MOV, "MOVIMENTO"},
};
constexpr Bandiera kCarriera[] = {
    {"CORTEO", &Eventi::CorteoInt, &Eventi::CORTEO, {}},
    {"GOVERNO", &Eventi::GovernoInt, &Eventi::GOVERNO, "GOVERNO"},
    {"PRO", &Eventi::ProInt, &Eventi::PRO, {}},
    {"CONTRO", &Eventi::ControInt, &Eventi::CONTRO, {}},
    {"PROCESSO", &Eventi::ProcessoInt, &Eventi::PROCESSO, {}},
};

// A present key overwrites the field; the field's own value is the fallback, so a value of
// the wrong type leaves it as it was.
template <class T>
bool Leggi(const SettingsStore& store, std::string_view chiave, T& campo) {
  if (!store.HasKey(chiave)) return false;
  if constexpr (std::is_same_v<T, int>) campo = store.GetInt(chiave, campo);
  if constexpr (std::is_same_v<T, float>) campo = store.GetFloat(chiave, campo);
  if constexpr (std::is_same_v<T, std::string>) campo = store.GetString(chiave, campo);
  return true;
}

}  // namespace

void Eventi::Start() {
  const SettingsStore& store = host().store;
  GameManager* pannello = GameManager::instance;
  const platform::Date oggi =
      BarraAltaScript::instance ? BarraAltaScript::instance->dataAttuale : host().date.Today();

  // The next decision date; an unreadable one counts as none, so decisions stay open.
  std::optional<platform::Date> decisione;
  if (store.HasKey("DataDecisione"))
    decisione = platform::ParseShortDate(store.GetString("DataDecisione"));
  if (!decisione) decisione = oggi;
  DataSettimanaProssima = platform::FormatShortDate(*decisione);
  if (pannello && pannello->prossimadecisione)
    pannello->prossimadecisione->SetText("Prossima decisione dopo il " +
                                         platform::FormatLabelDate(*decisione));

  // Statistics and their sliders (money: its label).
  for (const Statistica& statistica : kStatistiche) {
    float& campo = this->*statistica.campo;
    if (statistica.assente) campo = *statistica.assente;
    if (Leggi(store, statistica.chiave, campo) || statistica.assente)
      MostraStatistica(statistica.stat, campo);
  }

  // Traits, shown in the fixed order of the list.
  for (const std::string_view codice : kOrdineTratti) {
    int& contatore = this->*CercaTratto(codice)->contatore;
    if (Leggi(store, codice, contatore) && contatore > 0 && pannello)
      pannello->TrattoAcquisito(codice);
  }

  // A new game takes the competence road to the politician trait. On the party road the trait
  // needs the party, the party's invitation needs the political ambition and the ambition
  // needs the trait, so no new game could ever begin a political career.
  carriera_politica = 0;
  Leggi(store, "CARPOL", carriera_politica);

  auto leggiBandiera = [&](const Bandiera& voce) {
    int& specchio = this->*voce.specchio;
    if (!Leggi(store, voce.chiave, specchio) || specchio <= 0) return;
    this->*voce.bandiera = true;
    if (!voce.distintivo.empty() && pannello) pannello->EventoRappresentato(voce.distintivo);
  };
  for (const Bandiera& voce : kAmbizioni) leggiBandiera(voce);
  Leggi(store, "toxic", Toxic);
  for (const Bandiera& voce : kCarriera) leggiBandiera(voce);

  Leggi(store, "mandato", mandato);
  Leggi(store, "Difficolta", Difficult);
  Leggi(store, "LINGUA", lingua);
  Leggi(store, "GIORNO", GiornoDiGioco);

  // The term count moves only when the year changes from here on.
  bollaprima = bolla;
  annoincorso = annopassato = Numero(platform::YearOf(oggi));

  // An ambition taken shows its picture on the ambition button, which stops reacting.
  if (Ambizione && AMPOL) {
    Ambizione->SetPicture(AMBPOLITICO);
    Ambizione->SetText("");
    Ambizione->SetInteractable(false);
    if (GOVERNO) Ambizione->SetText(Dizionario("Mandato") + Numero(mandato));
  } else if (Ambizione && AMINF) {
    Ambizione->SetPicture(AMBINFLUENCER);
    Ambizione->SetInteractable(false);
    Ambizione->SetText("");
  }

  // The captions in the saved language, last: the ambition caption depends on the above.
  if (LinguaInterfaccia::instance) LinguaInterfaccia::instance->CambioLingua(lingua);
}

}  // namespace risveglio
