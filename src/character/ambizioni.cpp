/*
 * Grants an ambition from a table whose rows tie a code to the Eventi members, message and picture
 * it concerns. PrendiAmbizione finds the row, turns down a repeat or a missing trait, and
 * otherwise sets both marks, hides the panel and has Scelta hide the other option.
 */
#include "character/ambizioni.h"

#include "core/eventi.h"
#include "core/testimone.h"
#include "core/widget.h"
#include "services/achievement_management.h"

namespace risveglio {

namespace {

// The two ambitions, side by side.
struct Carriera {
  std::string_view codice;
  // A pointer to member, so the same code works on whichever Eventi field the matching row names.
  bool Eventi::*presa;
  int Eventi::*requisito;  // the trait counter it needs, at least 1
  std::string_view messaggio;
  std::string_view immagine;
  std::string_view achievement;
  int Eventi::*salvata;
  int scelta;  // the option of the other ambition that Scelta hides
};

// AMINF carries 1, for which Scelta hides the political option; AMPOL carries 2 and hides the
// influencer one.
constexpr Carriera kCarriere[] = {
    {"AMINF", &Eventi::AMINF, &Eventi::TRINF, "CarrieraInfluencer", Eventi::AMBINFLUENCER,
     "AmbInfluencer", &Eventi::aminf, 1},
    {"AMPOL", &Eventi::AMPOL, &Eventi::TRPOL, "CarrieraPolitica", Eventi::AMBPOLITICO,
     "AmbPolitico", &Eventi::ampol, 2},
};

}  // namespace

void SchedaAmbizioni::AppariScompari() {
  Capovolgi(oggetto);
}

void SchedaAmbizioni::TrattiVisibili() {
  Capovolgi(PannelloTratti);
}

void SchedaAmbizioni::Scelta(int ambizione) {
  if (ambizione == 1) Mostra(ambizionepolitico, false);
  if (ambizione == 2) Mostra(ambizioneinfluencer, false);
}

// A code found in no row leaves everything as it was.
void PrendiAmbizione(Eventi& ev, std::string_view codice) {
  for (const Carriera& carriera : kCarriere) {
    if (carriera.codice != codice) continue;
    if (ev.*carriera.presa) {
      ev.CreaInformazioni(ev.Dizionario("giaambizione"), TipoPopup::Giallo);
      if (Testimone* testimone = Testimone::instance) testimone->Rifiutata(ev);
      return;
    }
    // A counter of 1 is enough. Unlike a repeat, this refusal also hides the panel.
    if (ev.*carriera.requisito < 1) {
      ev.CreaInformazioni(ev.Dizionario("requisiti"), TipoPopup::Rosso);
      if (Testimone* testimone = Testimone::instance) testimone->Rifiutata(ev);
      Mostra(ev.SchedaAmbizione, false);
      return;
    }
    ev.CreaInformazioni(ev.Dizionario(carriera.messaggio), TipoPopup::Verde);
    // Set before Testimone is told, so ev already holds the ambition by then.
    ev.*carriera.presa = true;
    if (Testimone* testimone = Testimone::instance) testimone->Ambizione(ev, codice);
    if (ev.Ambizione) {
      ev.Ambizione->SetPicture(carriera.immagine);
      ev.Ambizione->SetText("");
      ev.Ambizione->SetInteractable(false);
    }
    AchievementManagement::CheckAchievement(carriera.achievement);
    ev.*carriera.salvata = 1;
    Mostra(ev.SchedaAmbizione, false);
    // Without a registered panel the ambition still holds; just this hiding is skipped.
    if (SchedaAmbizioni::instance) SchedaAmbizioni::instance->Scelta(carriera.scelta);
    return;
  }
}

}  // namespace risveglio
