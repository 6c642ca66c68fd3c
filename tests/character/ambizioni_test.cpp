// The ambitions panel and taking an ambition: refused without its trait, taken once for good,
// and never on a spent week.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "character/ambizioni.h"
#include "support/partita_di_prova.h"
#include "text/tabelle.h"

namespace risveglio {
namespace {

using prova::Popup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Looks the phrase up in Italian by its key, so an expected pop-up is compared with the table's
// own text and not with a copy typed here.
std::string F(std::string_view chiave) {
  return text::Cerca(text::Tabella::Dizionario, chiave, "ITA", {});
}

class Ambizioni : public ::testing::Test {
 protected:
  // The two bare reads throw away what loading left behind. Each returns only what has come since
  // the last read, so a test then sees just the pop-ups and achievement keys of its own presses.
  void SetUp() override {
    ev = &g.Carica();
    g.Popups();
    g.Chiavi();
  }
  void Premi(std::string_view controllo, std::string_view argomento = {}) {
    ASSERT_TRUE(g.p().Press(controllo, argomento));
  }
  // The button toggles the panel, so the panel is hidden first: with it already open, the press
  // would close it and the check below would fail.
  void Apri() {
    g.Nodo("Eventi.SchedaAmbizione").SetActive(false);
    Premi("SchedaAmbizioni.AppariScompari");
    ASSERT_TRUE(Visibile("Eventi.SchedaAmbizione"));
  }
  bool Visibile(std::string_view nome) { return g.Nodo(nome).active(); }

  prova::Partita g;
  Eventi* ev = nullptr;
};

// One ambition and what taking it touches, with member pointers so that one test body serves both
// careers. A `tratto` of 0 refuses the ambition and 1 allows it; `salvata` is the 0 or 1 twin of
// the flag `presa`. `messaggio` is a phrase key, `nascosta` the other career's option, which
// taking this one hides, and `rimasta` its own option, which stays.
struct Carriera {
  const char* codice;
  int Eventi::*tratto;
  bool Eventi::*presa;
  int Eventi::*salvata;
  const char *messaggio, *immagine, *achievement, *nascosta, *rimasta;
};

constexpr Carriera kCarriere[] = {
    {"AMINF", &Eventi::TRINF, &Eventi::AMINF, &Eventi::aminf, "CarrieraInfluencer", "AMBINFLUENCER",
     "AmbInfluencer", "SchedaAmbizioni.ambizionepolitico", "SchedaAmbizioni.ambizioneinfluencer"},
    {"AMPOL", &Eventi::TRPOL, &Eventi::AMPOL, &Eventi::ampol, "CarrieraPolitica", "AMBPOLITICO",
     "AmbPolitico", "SchedaAmbizioni.ambizioneinfluencer", "SchedaAmbizioni.ambizionepolitico"},
};

TEST(AmbizioniPrese, AnAmbitionWithItsTraitIsTakenForGoodWithoutSpendingTheWeek) {
  for (const Carriera& c : kCarriere) {
    SCOPED_TRACE(c.codice);
    // A fresh game for each career, because an ambition once taken stays taken and its flag,
    // button and hidden option would carry over into the next round.
    prova::Partita g;
    Eventi& ev = g.Carica();
    ev.*c.tratto = 1;
    // Opened by hand, so that finding the panel hidden afterwards is the work of the decision.
    g.Nodo("Eventi.SchedaAmbizione").SetActive(true);
    g.Popups();
    ASSERT_TRUE(g.p().Press("Eventi.Decisione", c.codice));
    EXPECT_THAT(g.Popups(), ElementsAre(Popup{3, F(c.messaggio)}));
    EXPECT_TRUE(ev.*c.presa);
    EXPECT_EQ(ev.*c.salvata, 1);
    EXPECT_EQ(ev.EventoAttivo, c.codice);
    engine::Node& bottone = g.Nodo("Eventi.Ambizione");
    EXPECT_EQ(bottone.picture(), c.immagine);
    EXPECT_EQ(bottone.text(), "");
    EXPECT_FALSE(bottone.interactable());
    EXPECT_THAT(g.Chiavi(), ElementsAre(c.achievement));
    EXPECT_FALSE(g.Nodo("Eventi.SchedaAmbizione").active());
    EXPECT_FALSE(g.Nodo(c.nascosta).active());
    EXPECT_TRUE(g.Nodo(c.rimasta).active());
    EXPECT_FALSE(ev.Pausa);
    // A spent week would put this date ahead of the game's current one, as the 2026-03-08 of the
    // spent-week test does.
    EXPECT_EQ(ev.DataSettimanaProssima, "2026-03-01");

    // Again: only a reminder.
    ASSERT_TRUE(g.p().Press("Eventi.Decisione", c.codice));
    EXPECT_THAT(g.Popups(), ElementsAre(Popup{2, F("giaambizione")}));
    EXPECT_THAT(g.Chiavi(), IsEmpty());
    EXPECT_FALSE(ev.Pausa);
  }
}

TEST_F(Ambizioni, WithoutTheTraitTheAmbitionIsRefusedAndThePanelCloses) {
  for (const Carriera& c : kCarriere) {
    SCOPED_TRACE(c.codice);
    Apri();
    // The panel is opened once per career, so the second round presses with it already hidden.
    // That also shows that a refusal hides the panel and does not toggle it.
    for (bool pausa : {false, true}) {
      ev->Pausa = pausa;
      Premi("Eventi.Decisione", c.codice);
      EXPECT_THAT(g.Popups(), ElementsAre(Popup{1, F("requisiti")}));
      EXPECT_FALSE(Visibile("Eventi.SchedaAmbizione"));
      EXPECT_FALSE(ev->*c.presa);
      EXPECT_EQ(ev->*c.salvata, 0);
      EXPECT_EQ(ev->Pausa, pausa);
      EXPECT_TRUE(g.Nodo("Eventi.Ambizione").interactable());
    }
  }
}

TEST_F(Ambizioni, OnASpentWeekTheOptionsDoNothingAtAll) {
  // With the trait in place, only the date can stop the decision. Unlike a missing trait, it does
  // so silently and leaves the panel open.
  ev->TRINF = 1;
  ev->DataSettimanaProssima = "2026-03-08";
  Apri();
  Premi("Eventi.Decisione", "AMINF");
  EXPECT_THAT(g.Popups(), IsEmpty());
  EXPECT_FALSE(ev->AMINF);
  EXPECT_FALSE(ev->Pausa);
  EXPECT_TRUE(Visibile("Eventi.SchedaAmbizione"));
}

TEST_F(Ambizioni, ThePanelsAreTogglesAndTheAmbitionsPanelLiesOnTheCharacterPanel) {
  engine::Node& scheda = g.Nodo("Eventi.SchedaAmbizione");
  EXPECT_EQ(scheda.parent(), &g.Nodo("SpostamentoSchedaPersonaggio"));
  EXPECT_FALSE(scheda.active());
  Premi("SchedaAmbizioni.AppariScompari");
  EXPECT_TRUE(scheda.active());
  Premi("SchedaAmbizioni.AppariScompari");
  EXPECT_FALSE(scheda.active());

  engine::Node& tratti = g.Nodo("SchedaAmbizioni.PannelloTratti");
  // The starting state is read, not assumed: the test only needs two presses to bring it back.
  const bool prima = tratti.active();
  Premi("SchedaAmbizioni.TrattiVisibili");
  EXPECT_NE(tratti.active(), prima);
  Premi("SchedaAmbizioni.TrattiVisibili");
  EXPECT_EQ(tratti.active(), prima);
}

TEST_F(Ambizioni, SceltaHidesOneOptionOnlyForOneAndTwo) {
  // The whole argument has to read as 1 or 2, so "1x" does nothing. These run first, while both
  // options still show.
  for (const char* argomento : {"0", "3", "-1", "x", "", "1x"}) {
    Premi("SchedaAmbizioni.Scelta", argomento);
    EXPECT_TRUE(Visibile("SchedaAmbizioni.ambizionepolitico")) << argomento;
    EXPECT_TRUE(Visibile("SchedaAmbizioni.ambizioneinfluencer")) << argomento;
  }
  Premi("SchedaAmbizioni.Scelta", "2");
  EXPECT_FALSE(Visibile("SchedaAmbizioni.ambizioneinfluencer"));
  EXPECT_TRUE(Visibile("SchedaAmbizioni.ambizionepolitico"));
  Premi("SchedaAmbizioni.Scelta", "1");
  EXPECT_FALSE(Visibile("SchedaAmbizioni.ambizionepolitico"));
}

// The decision does not look at the other ambition. Pressed by its code, past the hidden option,
// the second is taken too, and the button shows the picture of the last one taken.
TEST_F(Ambizioni, TheSecondAmbitionIsKeptOutOnlyByTheHiddenOption) {
  ev->TRINF = ev->TRPOL = 1;
  Premi("Eventi.Decisione", "AMINF");
  Premi("Eventi.Decisione", "AMPOL");
  EXPECT_TRUE(ev->AMINF);
  EXPECT_TRUE(ev->AMPOL);
  EXPECT_EQ(g.Nodo("Eventi.Ambizione").picture(), "AMBPOLITICO");
}

}  // namespace
}  // namespace risveglio
