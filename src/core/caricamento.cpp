// The load of the saved game when the game scene starts, after the calendar has its date: the
// keys of the saved-game table, then what follows from them. A key is used only when the store
// holds it; one of the wrong type counts as absent. A new game holds only "LINGUA", "sesso" and
// "Difficolta", so it starts from the start values.
#include <string_view>

#include "core/barra_alta.h"
#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/interfaccia_in_lingua.h"
#include "core/numeri.h"
#include "core/partita_salvata.h"
#include "core/tabella_tratti.h"
#include "platform/host.h"

namespace risveglio {

namespace {

// The order in which held traits fill the slots.
constexpr std::string_view kOrdineTratti[] = {
    "TRORA", "TRFOT", "TRPRO", "TRANI", "TRINF",   "TRSOP",   "TRVIT", "TRCOM", "TRVEN",
    "TRMEM", "TRSPE", "TRBAN", "TRBEO", "TRINDAC", "TRINDAV", "TRMAR", "TREST", "TRPOL"};

}  // namespace

void Eventi::Start() {
  const platform::SettingsStore& store = host().store;
  GameManager* pannello = GameManager::instance;
  const platform::Date oggi =
      BarraAltaScript::instance ? BarraAltaScript::instance->dataAttuale : host().date.Today();

  // Every key the saved-game table reads back here, in its order.
  const Lettura lettura{*this, store, pannello, oggi};
  for (const ChiaveSalvata& riga : PartitaSalvata())
    if (riga.leggi) riga.leggi(lettura, riga.chiave);

  // The next-decision label, in the language read last.
  if (pannello && pannello->prossimadecisione)
    if (const auto prossima = platform::ParseShortDate(DataSettimanaProssima))
      pannello->prossimadecisione->SetText(ProssimaDecisione(*this, *prossima));

  // The traits held, shown in the fixed order of the list.
  if (pannello)
    for (const std::string_view codice : kOrdineTratti)
      if (this->*CercaTratto(codice)->contatore > 0) pannello->TrattoAcquisito(codice);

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
  if (InterfacciaInLingua* didascalie = InterfacciaInLingua::instance)
    didascalie->CambioLingua(lingua);
}

}  // namespace risveglio
