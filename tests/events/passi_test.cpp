// The steps of the resolution tables, each on its own: the traits' scaling, the lines and order
// of a pop-up, rolls, trait gains and losses, and the follow-up windows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "events/compilazione.h"
#include "events/risoluzione.h"
#include "support/partita_di_prova.h"

namespace risveglio {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
// The pop-ups requested, as the player sees them (Popup is the step).
using Mostrato = prova::Popup;

// Steps are run without any event table around them: a test sets the traits and statistics it
// needs, passes a list to Fai and reads the effects from `ev` and the nodes.
class Vocabolario : public ::testing::Test {
 protected:
  void SetUp() override {
    ev = &g.Carica();
    // The expected lines are the English ones, so the language is set before any step looks up a
    // text.
    ev->lingua = "ENG";
    g.Popups();
    g.Chiavi();
  }
  // Compiled here as a table compiles its rows, then run.
  void Fai(const Passi& passi) {
    // The compiled list is flat and a Se's branches take up places in it too, so it can be longer
    // than the list passed in. Lunghezza gives the full size before Compila starts writing at
    // index 0.
    std::vector<Passo> compilati(Lunghezza(passi));
    std::size_t da = 0;
    Compila(passi, compilati, da);
    Esegui(compilati, *ev);
  }

  prova::Partita g;
  Eventi* ev = nullptr;
};

TEST_F(Vocabolario, TraitsScaleFollowersBollaAndMoneySpentOnly) {
  // Every trait has a different level, so a wrong trait in the scaling gives a wrong number.
  // Followers and money move by 100 a level, bolla by 1: losing 100 followers with TRVEN 3 costs
  // 400, losing 2 bolla with TRCOM 5 costs 7.
  ev->TRINF = 2;
  ev->TRVEN = 3;
  ev->TRORA = 4;
  ev->TRCOM = 5;
  ev->TRSPE = 6;
  struct Caso {
    Stat stat;
    // `n` carries the sign that picks the trait, while `ammontare` is the size without sign.
    int n, ammontare;
  };
  const Caso casi[] = {
      {Stat::followers, +100, 300}, {Stat::followers, -100, 400}, {Stat::bolla, +2, 6},
      {Stat::bolla, -2, 7},         {Stat::denaro, -500, 1100},   {Stat::denaro, +500, 500},
      {Stat::compinq, -5, 5},       {Stat::comppol, +5, 5},       {Stat::sponsor, +1, 1},
  };
  for (const Caso& caso : casi)
    EXPECT_EQ(Ammontare(*ev, caso.stat, caso.n), caso.ammontare) << int(caso.stat) << caso.n;
}

TEST_F(Vocabolario, AChangeMovesTheStatisticItsSliderAndReportsTheScaledAmount) {
  ev->followers = 1000;
  ev->TRVEN = 1;
  ev->denaro = 100;
  ev->TRSPE = 1;
  // One level of each trait adds 100 to both losses: 1000 - 300 = 700 followers and 100 - 1100 =
  // -1000 money. The pop-up reports these scaled amounts, not the 200 and 1000 written in the
  // step.
  Fai({Cambia{Stat::followers, -200}, Cambia{Stat::denaro, -1000}, Popup{Rosso}});
  EXPECT_EQ(ev->followers, 700);
  EXPECT_EQ(g.Nodo("GameManager.followers").value(), 700);
  EXPECT_EQ(ev->denaro, -1000);  // money is never bounded
  EXPECT_EQ(g.Nodo("GameManager.denaro").text(), "-1000");
  EXPECT_THAT(g.Popups(), ElementsAre(Mostrato{1, "Followers - 300\nMoney - 1100"}));
}

TEST_F(Vocabolario, APopupShowsItsLinesInTheOrderItNames) {
  ev->TRORA = 1;
  // A pop-up uses up the lines gathered before it, so the second starts afresh. Without names it
  // keeps the order of the steps, and the empty RigaTesto becomes a blank line.
  Fai({Cambia{Stat::followers, +100}, Cambia{Stat::bolla, +2}, Popup{Verde, "bolla followers"},
       Cambia{Stat::acqua, +10}, Cambia{Stat::industrieEnergia, +2}, RigaTesto{""},
       Riga{"TRMAR", " + 1"}, Popup{Giallo}});
  EXPECT_THAT(g.Popups(), ElementsAre(Mostrato{3, "Sphere of knowledge + 3\nFollowers + 100"},
                                      Mostrato{2,
                                               "Water Status + 10\nIndustry & Energy improve\n\n"
                                               "Marked Trait + 1"}));
  // The pop-up line for this statistic has no number, so the amount can only be checked on the
  // value.
  EXPECT_EQ(ev->industrieEnergia, 32);
}

TEST_F(Vocabolario, ThePlanetLineGivesEachHealthItsAmount) {
  ev->aria = ev->acqua = ev->terra = 50;
  // One step stands for three changes and adds three lines, in the order air, water, soil, ahead
  // of the line of the next step.
  Fai({Pianeta{-10}, Cambia{Stat::industrieEnergia, -10}, Popup{Rosso}});
  EXPECT_EQ(ev->aria, 40);
  EXPECT_EQ(ev->acqua, 40);
  EXPECT_EQ(ev->terra, 40);
  EXPECT_EQ(g.Nodo("GameManager.acqua").value(), 40);
  EXPECT_THAT(g.Popups(),
              ElementsAre(Mostrato{1,
                                   "Air Status - 10\nWater Status - 10\nSoil Status - 10\n"
                                   "Industry & Energy get worse"}));
}

TEST_F(Vocabolario, ARollIsKeptForTheStepsThatFollowAndATraitChanceAlsoInTrattoRandom) {
  // Forced values are used in the order given: 3 goes to the first Tiro and 250 to the second.
  g.p().random().Force(3);
  g.p().random().Force(250);
  ev->trattoRandom = 0;
  ev->denaro = 0;
  Fai({Tiro{1, 9}, Se{TiroAlPiu(2), {PopupFrase{"serio", Rosso}}, {PopupFrase{"nulla", Giallo}}},
       Tiro{100, 299}, CambiaDelTiro{Stat::denaro}});
  // The second roll did not overwrite it: 3 comes from the 1 to 9 roll, while CambiaDelTiro used
  // the latest roll, 250.
  EXPECT_EQ(ev->trattoRandom, 3);
  EXPECT_EQ(ev->denaro, 250);
  EXPECT_THAT(g.Popups(), ElementsAre(Mostrato{2, "Nothing has changed"}));
}

// A compiled Se keeps its branches behind it: whichever runs, the steps after the Se run next,
// also from inside another Se and from a list of steps standing among steps.
TEST_F(Vocabolario, NestedBranchesRunTheirOwnStepsAndThenWhatFollows) {
  const Passi dopo = {RigaTesto{"c"}, RigaTesto{"d"}};
  // Roll 1 takes both first branches, 5 the outer first and the inner second, and 9 the outer
  // second, which skips `dopo` and goes on to "e".
  for (int tiro : {1, 5, 9}) {
    g.p().random().Force(tiro);
    Fai({Tiro{1, 9},
         Se{TiroAlPiu(5),
            {RigaTesto{"a"}, Se{TiroAlPiu(1), {RigaTesto{"1"}}, {RigaTesto{"5"}}}, dopo},
            {RigaTesto{"b"}}},
         RigaTesto{"e"}, Popup{Verde}});
  }
  EXPECT_THAT(g.Popups(), ElementsAre(Mostrato{3, "a\n1\nc\nd\ne"}, Mostrato{3, "a\n5\nc\nd\ne"},
                                      Mostrato{3, "b\ne"}));
}

TEST_F(Vocabolario, ConditionsOnStatisticsCompareAsTheirNamesSay) {
  ev->denaro = 1000;
  // `m` is made once and used again after denaro changes: the conditions must read the statistic
  // when Vale is called, not when the move is made.
  Mossa m{*ev};
  EXPECT_TRUE(Vale(Almeno(Stat::denaro, 1000), m));
  EXPECT_FALSE(Vale(Sotto(Stat::denaro, 1000), m));
  EXPECT_FALSE(Vale(Oltre(Stat::denaro, 1000), m));
  EXPECT_TRUE(Vale(AlPiu(Stat::denaro, 1000), m));
  // Half a unit short must still fail, which rounding to a whole number before comparing would
  // break.
  ev->denaro = 999.5f;
  EXPECT_FALSE(Vale(Almeno(Stat::denaro, 1000), m));
}

TEST_F(Vocabolario, ATraitIsShownAndItsAchievementReportedOnItsFirstGainOnly) {
  const Passi guadagno = {GuadagnaTratto{"TRMEM", "Meme"}};
  Fai(guadagno);
  Fai(guadagno);
  EXPECT_EQ(ev->TRMEM, 2);
  EXPECT_THAT(g.Chiavi(), ElementsAre("Meme"));
  EXPECT_EQ(g.Nodo("GameManager.tratto1").picture(), "TRMEM");
  EXPECT_FALSE(g.Nodo("GameManager.tratto2").active());

  // Segnala has no such first-time rule: it reports the key at every call.
  Fai({Segnala{"Meme"}, Segnala{"Meme"}});
  EXPECT_THAT(g.Chiavi(), ElementsAre("Meme", "Meme"));

  // Losing a trait clears the whole counter, from 2 to 0, rather than taking one level away, and
  // so the slot is freed at once.
  Fai({PerdiTratto{"TRMEM"}});
  EXPECT_EQ(ev->TRMEM, 0);
  EXPECT_FALSE(g.Nodo("GameManager.tratto1").active());
}

TEST_F(Vocabolario, AThreeChoiceFollowUpSetsItsContextAndShowsTheTextsOfItsBase) {
  ev->GiornoDiGioco = 3;
  // The first name is the base of the text keys, which get "_T" or "_3" appended. The second,
  // without the underscore, becomes the active code.
  Fai({Seguito{"EVDIB1_SC1", "EVDIB1SC1", Eventi::SfondoTV}});
  EXPECT_EQ(ev->EventoAttivo, "EVDIB1SC1");
  EXPECT_TRUE(g.Nodo("Eventi.Evento").active());
  EXPECT_EQ(g.Nodo("Eventi.Evento").picture(), "SfondoTV");
  EXPECT_EQ(g.Nodo("Eventi.TitoloMultiplo").text(),
            "Day 3 " + ev->DiscorsiTraduzione("EVDIB1_SC1_T"));
  EXPECT_EQ(g.Nodo("Eventi.TestoScelta3").text(), ev->DiscorsiTraduzione("EVDIB1_SC1_3"));
}

TEST_F(Vocabolario, ARandomFollowUpDrawsItsOutcomeWithItsOwnBounds) {
  // Just above the first bound of 35, so the second outcome's text is added below the description.
  g.p().random().Force(36);
  Fai({Casuale("EVDIB1_SC2", "EVDIB1SC2", 35, 65, Eventi::SfondoTV)});
  EXPECT_EQ(ev->EventoAttivo, "EVDIB1SC2");
  EXPECT_TRUE(g.Nodo("Eventi.Evento").active());
  EXPECT_EQ(g.Nodo("Eventi.DescrizioneMultipla").text(),
            ev->DiscorsiTraduzione("EVDIB1_SC2_D") + "\n" + ev->DiscorsiTraduzione("EVDIB1_SC2_2"));
}

TEST_F(Vocabolario, ACountdownTakesItsContextAndTextsLookedUpOrAsTheyStand) {
  ev->EventoAttivo = "EVBAR3";
  // Here the context comes first and the base of the texts second. With TestiEsito::Chiavi the
  // title is looked up, hence the English "Wireless beer".
  Fai({ContoAllaRovescia{"EVBAR3SC2", "EVBAR3", TestiEsito::Chiavi, Eventi::SfondoBar}});
  EXPECT_EQ(ev->EventoAttivo, "EVBAR3SC2");
  EXPECT_TRUE(g.Nodo("Eventi.EventoSingolo").active());
  EXPECT_EQ(g.Nodo("Eventi.TitoloUnico").text(), "Wireless beer");
  EXPECT_EQ(g.Nodo("Eventi.EventoSingolo").picture(), "SfondoBar");
}

TEST_F(Vocabolario, ADrawnReactionEmptiesTheActiveCodeAndTogglesThePause) {
  ev->EventoAttivo = "EVBAR2";
  ev->Pausa = true;
  // Fisso gives a title shown as it stands, so it remains Italian although the language is
  // English.
  Fai({ReazioneEstratta{Fisso("Al bar con gli amici"), "EVBAR2SC2", Eventi::SfondoBar}});
  EXPECT_EQ(ev->EventoAttivo, "");
  EXPECT_FALSE(ev->Pausa);
  EXPECT_TRUE(g.Nodo("Eventi.EventoSingolo").active());
  EXPECT_EQ(g.Nodo("Eventi.TitoloUnico").text(), "Al bar con gli amici");
  EXPECT_THAT(g.Popups(), IsEmpty());
}

}  // namespace
}  // namespace risveglio
