/*
 * Gives the title screen its captions from three tables: captions grouped by panel, texts given
 * directly in two languages, and captions that are the text of an existing widget. The first and
 * third groups end up in the menu's caption list, paired with their keys.
 */
#include "game/titolo_testi.h"

#include <utility>

#include "game/didascalie_scena.h"

namespace risveglio {

namespace {

constexpr PannelloDidascalie kPannelli[] = {
    {"", "Nuova Manuale esci"},
    {"InizioPartita.manuale",
     "Denaro Calendario Industrie Statistiche Decisioni Obiettivi Storia info"},
    {"InizioPartita.difficolta", "Guerra spiegaRelax spiegaGuerra"},
    {"InizioPartita.Sesso", "Sesso"},
    {"InizioPartita.Intro", "pezzo1 pezzo2 pezzo3 pezzo4 pezzo5 pezzo6 pezzo7"},
};

// The easy mode's name, the same in both languages.
constexpr TestoDiScena kTestiDiScena[] = {{"InizioPartita.difficolta", "Relax", "Relax"}};

// Captions that are the text of the menu's own widgets.
constexpr std::pair<std::string_view, std::string_view> kSuWidget[] = {
    {"InizioPartita.btn_Continua", "LinguaMenu.Continua"},
    {"InizioPartita.caricamento", "LinguaMenu.Caricamento"},
};

}  // namespace

void CostruisciTestiTitolo(engine::Scene& scene, LinguaMenu& menu) {
  // This assignment replaces the whole list, so it has to come before the loop that appends to it.
  menu.didascalie = AggiungiDidascalie(scene, "LinguaMenu", kPannelli);
  AggiungiTestiDiScena(scene, "LinguaMenu", kTestiDiScena);
  // A widget for which no node comes back is skipped, so the list never gets a null node from
  // here.
  for (const auto& [widget, chiave] : kSuWidget)
    if (engine::Node* nodo = DidascaliaSu(scene, widget, chiave))
      menu.didascalie.push_back({nodo, std::string(chiave)});
}

}  // namespace risveglio
