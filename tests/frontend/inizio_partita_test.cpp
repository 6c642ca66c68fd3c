// The title menu: continue, new game (sex, difficulty, intro), the language button, the guide,
// and the game screen's way back to it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/eventi.h"
#include "core/game_manager.h"
#include "engine/file_store.h"
#include "frontend/inizio_partita.h"
#include "game/partita_locale.h"
#include "game/titolo_menu.h"
#include "interfaccia/lingua_interfaccia.h"

namespace risveglio {
namespace {

// Drives the title scene through its named controls and reads the outcome from nodes, from the
// store and from the static instances of the scene's components. Entries that a test puts in the
// store before Titolo() loads scene 0 decide what the menu shows, so seeding comes first.
// NuovaPartita passes the sex and difficulty panels up to the intro; frames then carry the play
// into scene 1, where the checks turn to Eventi::instance. The last test works without the
// fixture, on a FileStore, to see what one session leaves on disk for the next.
class Menu : public ::testing::Test {
 protected:
  // The reference serves only while scene 0 is loaded: loading scene 1 sets
  // InizioPartita::instance to null.
  InizioPartita& Titolo() {
    p.Load(0);
    return *InizioPartita::instance;
  }
  // Dereferences the lookup unchecked, so the name must exist in the current scene. The scene is
  // asked for at each call, which lets the helper follow a change from scene 0 to scene 1.
  engine::Node& Nodo(std::string_view nome) { return *p.scene()->FindNode(nome); }
  // A failed ASSERT_TRUE returns from this helper only; the calling test is marked as failed but
  // runs on.
  void Premi(std::string_view controllo, std::string_view argomento = {}) {
    ASSERT_TRUE(p.Press(controllo, argomento)) << controllo;
  }
  int Scena() { return p.scene()->index(); }
  // A new game up to its intro.
  void NuovaPartita(int sesso, std::string_view difficolta) {
    Premi("InizioPartita.NuovoGioco");
    // The sex travels as text, so the constant becomes digits here; text that is not a number
    // would leave the difficulty panel shut.
    Premi("InizioPartita.AvanzamentoAMenu", std::to_string(sesso));
    Premi(difficolta);
  }

  PartitaLocale p;
};

TEST_F(Menu, AFirstStartOffersNoContinueAndPlaysInItalian) {
  InizioPartita& menu = Titolo();
  EXPECT_FALSE(Nodo("InizioPartita.btn_Continua").active());
  EXPECT_FALSE(Nodo("InizioPartita.caricamento").active());
  EXPECT_EQ(Nodo("InizioPartita.Versione").text(), "Ver. " + std::string(p.game().Version()));
  // Picture and l change together: ItaEng with 0 for Italian, EngIta with 1 for English.
  EXPECT_EQ(Nodo("InizioPartita.bottoneLingua").picture(), "ItaEng");
  EXPECT_EQ(menu.l, 0);

  NuovaPartita(kSessoDonna, "InizioPartita.NuovoGiocoDifficile");
  // The store is compared whole, so one extra key fails the test. Hard is stored as 2, the sex as
  // the value of kSessoDonna, and no GIORNO key exists yet.
  EXPECT_EQ(p.store().Entries(),
            (platform::Settings{{"Difficolta", 2}, {"LINGUA", std::string("ITA")}, {"sesso", 15}}));
  EXPECT_TRUE(Nodo("InizioPartita.caricamento").active());
  EXPECT_TRUE(Nodo("InizioPartita.Intro").active());
}

TEST_F(Menu, TheIntroPlaysToItsEndBeforeTheGameLoads) {
  Titolo();
  p.Frames(3 * int(kDurataIntro));  // the intro waits for a new game
  EXPECT_EQ(Scena(), 0);
  NuovaPartita(kSessoUomo, "InizioPartita.NuovoGiocoFacile");
  // One frame short of the duration the title scene must still be up. The three frames that follow
  // end two past the duration, the same margin the other tests use, so the exact frame of the
  // change is left open.
  p.Frames(int(kDurataIntro) - 1);
  EXPECT_EQ(Scena(), 0);
  p.Frames(3);
  EXPECT_EQ(Scena(), 1);
  EXPECT_EQ(Eventi::instance->Difficult, 1);
}

TEST_F(Menu, WithEnglishSavedANewGameIsInEnglish) {
  p.store().SetString("LINGUA", "ENG");
  p.store().SetInt("GIORNO", 40);
  InizioPartita& menu = Titolo();
  EXPECT_TRUE(Nodo("InizioPartita.btn_Continua").active());
  EXPECT_EQ(Nodo("InizioPartita.bottoneLingua").picture(), "EngIta");
  EXPECT_EQ(menu.l, 1);
  NuovaPartita(kSessoUomo, "InizioPartita.NuovoGiocoFacile");
  p.Frames(int(kDurataIntro) + 2);
  ASSERT_EQ(Scena(), 1);
  EXPECT_EQ(Eventi::instance->lingua, "ENG");
  // Day 0 instead of the seeded 40, with the language still ENG: a new game drops the saved
  // progress but keeps the chosen language.
  EXPECT_EQ(Eventi::instance->GiornoDiGioco, 0);
  EXPECT_EQ(LinguaInterfaccia::instance->language, "ENG");
}

TEST_F(Menu, TheLanguageButtonPressedTwiceReturnsToTheFirstLanguage) {
  Titolo();
  // The first label is kept as found, so that the second press can be compared with it.
  const std::string nuova = Nodo("LinguaMenu.Nuova").text();
  Premi("InizioPartita.Lingua");
  EXPECT_EQ(Nodo("InizioPartita.bottoneLingua").picture(), "EngIta");
  EXPECT_EQ(Nodo("LinguaMenu.Nuova").text(), "NEW");
  EXPECT_EQ(InizioPartita::instance->l, 1);
  Premi("InizioPartita.Lingua");
  EXPECT_EQ(Nodo("InizioPartita.bottoneLingua").picture(), "ItaEng");
  EXPECT_EQ(Nodo("LinguaMenu.Nuova").text(), nuova);
  EXPECT_EQ(InizioPartita::instance->l, 0);

  // A third press leaves English on. The key is read only after Continua, so the test does not fix
  // which of the two presses writes it.
  Premi("InizioPartita.Lingua");
  Premi("InizioPartita.Continua");
  EXPECT_EQ(p.store().GetString("LINGUA"), "ENG");
}

TEST_F(Menu, ClosingTheDifficultyAsksForTheSexAgain) {
  Titolo();
  Premi("InizioPartita.NuovoGioco");
  EXPECT_TRUE(Nodo("InizioPartita.Sesso").active());
  Premi("InizioPartita.AvanzamentoAMenu", std::to_string(kSessoUomo));
  EXPECT_FALSE(Nodo("InizioPartita.Sesso").active());
  EXPECT_TRUE(Nodo("InizioPartita.difficolta").active());
  Premi("InizioPartita.EsciDaDifficolta");
  EXPECT_FALSE(Nodo("InizioPartita.difficolta").active());
  // A sex chosen and then abandoned at the difficulty leaves no key. The key is looked for again
  // at the end of the test, once a difficulty has been picked.
  EXPECT_FALSE(p.store().HasKey("sesso"));

  Premi("InizioPartita.NuovoGioco");
  EXPECT_TRUE(Nodo("InizioPartita.Sesso").active());
  Premi("InizioPartita.EsciDaSesso");
  EXPECT_FALSE(Nodo("InizioPartita.Sesso").active());
  // Premi requires Press to return true even for this argument, so its rejection shows only in the
  // panel that stays shut.
  Premi("InizioPartita.AvanzamentoAMenu", "donna");  // not a number: nothing happens
  EXPECT_FALSE(Nodo("InizioPartita.difficolta").active());
  NuovaPartita(kSessoDonna, "InizioPartita.NuovoGiocoDifficile");
  EXPECT_EQ(p.store().GetInt("sesso", 0), kSessoDonna);
}

TEST_F(Menu, ContinueLoadsTheSavedGame) {
  p.store().SetString("LINGUA", "ITA");
  p.store().SetInt("GIORNO", 40);
  p.store().SetFloat("aria", 55);
  Titolo();
  Premi("InizioPartita.Continua");
  // No frames are played after the press: continuing goes to scene 1 without the intro that a new
  // game waits for.
  ASSERT_EQ(Scena(), 1);
  EXPECT_EQ(Eventi::instance->GiornoDiGioco, 40);
  EXPECT_EQ(Eventi::instance->aria, 55);
}

TEST_F(Menu, TheGuideOpensAndClosesAndExitQuitsWithoutSaving) {
  Titolo();
  Premi("InizioPartita.Manuale");
  EXPECT_TRUE(Nodo("InizioPartita.manuale").active());
  Premi("Manuale.Chiudi");
  EXPECT_FALSE(Nodo("InizioPartita.manuale").active());
  Premi("InizioPartita.Exit");
  EXPECT_TRUE(p.game().quitRequested());
  // The store began empty, so this also shows that loading the menu and opening the guide write
  // nothing.
  EXPECT_TRUE(p.store().Entries().empty());
}

TEST_F(Menu, TheGameScreenSavesOnTheWayBackAndItsGuidesToggle) {
  p.Load(1);
  Premi("GameManager.GuidaPersonaggio");
  EXPECT_TRUE(Nodo("GameManager.manualePersonaggio").active());
  EXPECT_FALSE(Nodo("GameManager.manualeDecisioni").active());
  // The two guides toggle separately: the second press on the character guide closes it, while the
  // decision guide opened in between stays on.
  Premi("GameManager.GuidaDecisioni");
  Premi("GameManager.GuidaPersonaggio");
  EXPECT_FALSE(Nodo("GameManager.manualePersonaggio").active());
  EXPECT_TRUE(Nodo("GameManager.manualeDecisioni").active());

  // Day 12 is set in the running game alone, so finding it in the store after the change of scene
  // proves that the Menu control saved it.
  Eventi::instance->GiornoDiGioco = 12;
  Premi("GameManager.Menu");
  EXPECT_EQ(Scena(), 0);
  EXPECT_EQ(Eventi::instance, nullptr);
  EXPECT_EQ(GameManager::instance, nullptr);
  EXPECT_EQ(p.store().GetInt("GIORNO", 0), 12);

  p.Load(1);
  // Cleared after the load, so that any entry found at the end must have been written by Exit.
  p.store().DeleteAll();
  Premi("GameManager.Exit");
  EXPECT_TRUE(p.game().quitRequested());
  EXPECT_TRUE(p.store().Entries().empty());
}

TEST(MenuSuFile, ANewGameQuitDuringTheIntroIsTheGameContinued) {
  const std::string path = ::testing::TempDir() + "risveglio-menu-" + std::to_string(::getpid());
  {
    // The inner scope ends p and then its store before the file is opened again, so the second
    // half knows only what reached the disk.
    engine::FileStore store(path);
    store.SetString("LINGUA", "ITA");
    store.SetInt("GIORNO", 90);
    store.SetFloat("aria", 70);
    store.Save();
    PartitaLocale p(store, 1, platform::Date{});
    p.Load(0);
    p.Press("InizioPartita.NuovoGioco");
    p.Press("InizioPartita.AvanzamentoAMenu", "5");
    p.Press("InizioPartita.NuovoGiocoFacile");
    p.Frames(10);  // and the player quits during the intro
  }
  engine::FileStore store(path);
  PartitaLocale p(store, 1, platform::Date{});
  p.Load(0);
  // Scene 1 was never reached, yet Continue is offered: what the new game wrote before its intro
  // is enough.
  EXPECT_TRUE(p.scene()->FindNode("InizioPartita.btn_Continua")->active());
  p.Press("InizioPartita.Continua");
  ASSERT_EQ(p.scene()->index(), 1);
  // Day 0 and air 20, not the 90 and 70 saved first: the old progress was already gone from the
  // file when the intro was cut short.
  EXPECT_EQ(Eventi::instance->GiornoDiGioco, 0);
  EXPECT_EQ(Eventi::instance->aria, 20);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace risveglio
