/*
 * Turns the title menu's choices into stored settings and a change of scene. The chosen language
 * and sex wait in fields and reach the store only when Continua or IniziaPartita writes them. A
 * continued game loads the game scene at once. A new one stores its settings and shows the intro,
 * and Update loads the scene when the intro's animation has ended.
 */
#include "frontend/inizio_partita.h"

#include <string>

#include "core/partita_salvata.h"
#include "core/widget.h"
#include "interfaccia/lingua_menu.h"
#include "platform/fields.h"
#include "platform/host.h"

namespace risveglio {

namespace {
constexpr int kScenaGioco = 1;
}  // namespace

void InizioPartita::Start() {
  if (Versione) Versione->SetText("Ver. " + std::string(host().application.Version()));
  Mostra(caricamento, false);
  const platform::SettingsStore& store = host().store;
  // No language saved means no saved game: nothing to continue.
  if (!store.HasKey("LINGUA")) {
    Mostra(btn_Continua, false);
    return;
  }
  Mostra(btn_Continua, true);
  const std::string lingua = store.GetString("LINGUA");
  if (lingua == "ITA") {
    l = 0;
    if (bottoneLingua) bottoneLingua->SetPicture(ItaEng);
  } else if (lingua == "ENG") {
    l = 1;
    if (bottoneLingua) bottoneLingua->SetPicture(EngIta);
  }
}

void InizioPartita::Update() {
  // The intro's animator plays only while its object is shown.
  if (Intro == nullptr || !Intro->active() || IntroAnimator == nullptr) return;
  if (IntroAnimator->StateProgress() <= 1 || IntroAnimator->InTransition()) return;
  // With Intro hidden the next Update returns early, so the scene is requested once for each
  // intro.
  Intro->SetActive(false);
  Mostra(Sfondo, true);
  host().application.LoadScene(kScenaGioco);
}

void InizioPartita::Continua() {
  Mostra(caricamento, true);
  platform::SettingsStore& store = host().store;
  // Lingua changes only l, so a switch made in the menu is stored here before the game scene
  // loads.
  store.SetString("LINGUA", CodiceLingua());
  store.Save();
  host().application.LoadScene(kScenaGioco);
}

void InizioPartita::NuovoGioco() {
  Mostra(Sesso, true);
}

void InizioPartita::AvanzamentoAMenu(int sex) {
  sessualita = sex;
  Mostra(Sesso, false);
  Mostra(difficolta, true);
}

void InizioPartita::NuovoGiocoFacile() {
  IniziaPartita(1);
}
void InizioPartita::NuovoGiocoDifficile() {
  IniziaPartita(2);
}

void InizioPartita::IniziaPartita(int livello) {
  platform::SettingsStore& store = host().store;
  // The wipe comes first, as it would also remove the keys written next; their values come from
  // fields and the argument, not from the store.
  store.DeleteAll();
  store.SetString(kChiaveLingua, CodiceLingua());
  store.SetInt(kChiaveSesso, sessualita);
  store.SetInt(kChiaveDifficolta, livello);
  // Durable at once: a player who quits during the intro still finds the new game.
  store.Save();
  Mostra(caricamento, true);
  Mostra(Intro, true);
  if (IntroAnimator) IntroAnimator->SetBool("Partenza", true);
}

void InizioPartita::EsciDaSesso() {
  Mostra(Sesso, false);
}
void InizioPartita::EsciDaDifficolta() {
  Mostra(difficolta, false);
}

void InizioPartita::Lingua() {
  if (l != 0 && l != 1) return;
  const bool inglese = l == 0;
  if (bottoneLingua) bottoneLingua->SetPicture(inglese ? EngIta : ItaEng);
  // l changes before Traduci because CodiceLingua reads it: pressed at 0, the button gets EngIta,
  // l becomes 1 and the menu is translated to ENG.
  l = inglese ? 1 : 0;
  if (LinguaMenu::instance) LinguaMenu::instance->Traduci(CodiceLingua());
}

void InizioPartita::Manuale() {
  Mostra(manuale, true);
}

void InizioPartita::Exit() {
  host().application.Quit();
}

void InizioPartita::Describe(platform::Fields& fields) {
  fields.Add("l", l);
  fields.Add("sessualita", sessualita);
}

}  // namespace risveglio
