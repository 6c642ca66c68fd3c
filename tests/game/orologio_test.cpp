// The frame tick: when each block comes due, the order of the steps within a frame, and the
// rules of the day, event, industry and planet blocks.
//
// Index, in the order of the tests: the counters and the order within a frame; the pause; the
// draw; toxicity and the end of the game; the industry level; the sphere of knowledge and the
// politician trait; the day's achievements and the money; the planet block (term of office,
// planet state, flag mirrors, exact bounds).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/barra_alta.h"
#include "frontend/audio_manager.h"
#include "scene/terra.h"
#include "support/partita_di_prova.h"

namespace risveglio {
namespace {

using prova::Popup;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests paint a node red before the frame, and the toxicity step paints it white at 0, so the
// colour afterwards tells whether that step reset it.
constexpr platform::Color kRosso = platform::colors::kRed, kBianco = platform::colors::kWhite;

// GoogleTest builds a new fixture for each test, and SetUp leaves the game in a state where no
// block has anything to report. A test then changes just the fields it is about, makes one or more
// blocks due and runs frames, so what comes out can be traced to those blocks.
class Orologio : public ::testing::Test {
 protected:
  void SetUp() override {
    // The load must come first, because it fills the world state that the lines below overwrite.
    ev = &g.Carica();
    // A quiet planet: nothing critical, no industry level to change, no trait to gain.
    ev->aria = ev->acqua = ev->terra = 50;
    // Industry 60 already belongs to level 3 (above 50), so the industry block finds nothing to
    // change. With bolla equal to bollaprima the sphere counts as unchanged, and 60 is too narrow
    // for it to heal the planet.
    ev->industrieEnergia = 60;
    ev->livelloIndustria = 3;
    ev->bolla = ev->bollaprima = 60;
    ev->Toxic = 0;
    ev->Difficult = 1;
    ev->comppol = 0;
    ev->denaro = 2000;
    ev->GiornoDiGioco = 10;
    // Counters at 1 are far from their thresholds, so no block is due until a test asks for one.
    Alle(1, 1, 1, 1);
    // Popups, Chiavi and Log hand over what has gathered since their last call and empty it.
    // Calling them here drops what the load produced, and later tests rely on the same emptying
    // between cases.
    g.Popups();
    g.Chiavi();
    g.Log();
    g.store().salvataggi = 0;
  }

  // The four counters as the next frame finds them.
  void Alle(int ore2, int ore, int ore4, int ore3) {
    // The parameters run in the order day, event block, industry, planet, with thresholds 100,
    // 600, 300 and 200. Mind that ore4 comes before ore3.
    ev->ore2 = ore2;
    ev->ore = ore;
    ev->ore4 = ore4;
    ev->ore3 = ore3;
  }
  // With ore2 at 50 the day is half-way, so a single frame runs the event block and nothing else
  // that is timed.
  void BloccoEventi() { Alle(50, 600, 1, 1); }
  // Closes what the last draw may have opened, so the clock runs and the next draw can happen.
  void Riprendi() {
    // An open Eventi.Evento window would hold back the next case's draw, and a pause would hold
    // back the event, industry and planet blocks.
    ev->Pausa = false;
    g.Nodo("Eventi.Evento").SetActive(false);
    g.Nodo("Eventi.EventoSingolo").SetActive(false);
  }
  // The industry block is due at 300 on ore4 and the planet block, below, at 200 on ore3. The
  // other counters stay clear of their thresholds.
  void BloccoIndustria() { Alle(50, 1, 300, 1); }
  void BloccoPianeta() { Alle(50, 1, 1, 200); }

  prova::Partita g;
  Eventi* ev = nullptr;
};

TEST_F(Orologio, BlocksComeDueOnTheFrameAfterTheirCounterReachesItsThreshold) {
  Alle(0, 0, 0, 0);
  // The event block comes twice in 1201 frames, and each of its draws takes one forced roll. A
  // seeded roll could open an event and disturb the timing.
  for (int i = 0; i < 2; ++i) g.p().random().Force(26);  // the two draws open nothing
  std::vector<int> giorni, salvataggi, industria, pianeta;
  for (int frame = 1; frame <= 1201; ++frame) {
    const int giorno = ev->GiornoDiGioco, salvati = g.store().salvataggi;
    g.Frames(1);
    if (ev->GiornoDiGioco != giorno) giorni.push_back(frame);
    if (g.store().salvataggi != salvati) salvataggi.push_back(frame);
    // A block sets its counter to 0 and the same frame then counts it up, so a 1 after the frame
    // means the block has run. Frame 1 is left out because it takes the counters from 0 to 1
    // without any block.
    if (frame > 1 && ev->ore4 == 1) industria.push_back(frame);
    if (frame > 1 && ev->ore3 == 1) pianeta.push_back(frame);
  }
  // From 0, the day counter reads 100 after frame 100, and frame 101 is the first to find it
  // there. That frame leaves it at 1, so 99 more frames bring it back to 100 and the next day
  // falls on frame 201: the period is exactly 100.
  EXPECT_THAT(giorni, ElementsAre(101, 201, 301, 401, 501, 601, 701, 801, 901, 1001, 1101, 1201));
  EXPECT_THAT(salvataggi, ElementsAre(601, 1201));
  EXPECT_THAT(industria, ElementsAre(301, 601, 901, 1201));
  EXPECT_THAT(pianeta, ElementsAre(201, 401, 601, 801, 1001, 1201));
}

TEST_F(Orologio, EveryRunningFrameCountsAllFourCountersAfterTheBlocks) {
  // Two counters are due and two are not. The due ones go to 0 and are then counted to 1, while 0
  // becomes 1 and 7 becomes 8, which shows that counting comes after the blocks and skips none of
  // them.
  Alle(0, 600, 7, 200);
  g.p().random().Force(26);
  g.Frames(1);
  EXPECT_EQ(ev->ore2, 1);
  EXPECT_EQ(ev->ore, 1);
  EXPECT_EQ(ev->ore4, 8);
  EXPECT_EQ(ev->ore3, 1);
}

// On the sixth day every block runs; each step reports in its turn.
TEST_F(Orologio, OneFrameRunsTheDayTheEventBlockThePlanetAndTheMoneyInThatOrder) {
  // Each value triggers one report: day 149 becomes 150, competence 60 is past the 50 for the
  // trait, terra -3 is raised to 0, and the money is over a million. The order of the keys is
  // therefore the order of the steps.
  ev->GiornoDiGioco = 149;
  ev->comppol = 60;
  ev->carriera_politica = 0;
  ev->terra = -3;
  ev->denaro = 2000000;
  Alle(100, 600, 300, 200);
  g.p().random().Force(26);
  g.Frames(1);
  EXPECT_THAT(g.Chiavi(), ElementsAre("Novizio", "Politicante", "Terra0", "il milione verde"));
  EXPECT_EQ(g.store().salvataggi, 1);
  EXPECT_EQ(ev->terra, 0);  // bounded before the planet block read it
  EXPECT_EQ(g.Nodo("GameManager.terra").value(), 0);
  EXPECT_THAT(g.Popups(), ElementsAre(Popup{3, "Tratto politicante ottenuto"}));
}

// Bounds, then the sphere of knowledge steers the industry, whose level the industry block
// then applies to the planet, whose state the planet block then reads.
TEST_F(Orologio, TheIndustryBlockActsOnTheEventBlocksResultsAndThePlanetOnTheIndustrys) {
  // Traced: bolla 10 differs from bollaprima 0, so the industry drops from 60 to 20, which is
  // level 1 and costs the planet 0.5 on difficulty 2. Acqua 150 is first cut to 100 and then falls
  // to 99.5. Aria goes from 10.4 to 9.9, and only below 10 does the planet block set serra, so
  // running that block earlier would leave the flag off.
  ev->Difficult = 2;
  ev->bolla = 10;
  ev->bollaprima = 0;
  ev->aria = 10.4f;
  ev->acqua = 150;
  Alle(50, 600, 300, 200);
  g.p().random().Force(26);
  g.Frames(1);
  EXPECT_EQ(ev->industrieEnergia, 20);
  EXPECT_EQ(ev->livelloIndustria, 1);
  EXPECT_EQ(g.Nodo("BarraAltaScript.StatusIndustrie").picture(), "IndustriaNo");
  EXPECT_FLOAT_EQ(ev->acqua, 99.5f);
  EXPECT_FLOAT_EQ(ev->aria, 10.4f - 0.5f);
  EXPECT_EQ(g.Nodo("GameManager.aria").value(), ev->aria);
  ASSERT_NE(Terra::instance, nullptr);
  EXPECT_TRUE(Terra::instance->serra);
  EXPECT_EQ(ev->MusicaStatus, 1);
}

// The day block looks at its counter alone and not at the pause or the end of the game, so a day
// that was already due is not lost.
TEST_F(Orologio, TheDayDueOnTheLastRunningFrameStillPassesOncePausedOrOver) {
  for (const bool fineGioco : {false, true}) {
    SCOPED_TRACE(fineGioco ? "game over" : "paused");
    ev->Pausa = !fineGioco;
    ev->GameOver = fineGioco;
    ev->GiornoDiGioco = 10;
    // The first of the 50 frames finds 100, passes the day and sets the counter to 0. Nothing
    // counts it up again in either state, so the other 49 frames add no second day.
    Alle(100, 1, 1, 1);
    g.Frames(50);
    EXPECT_EQ(ev->GiornoDiGioco, 11);
    EXPECT_EQ(ev->ore2, 0);
  }
}

// Three blocks are due when the pause starts, and each would leave a trace: a save, a draw, a rise
// in toxicity. None may appear before the game resumes.
TEST_F(Orologio, WhilePausedOnlyTheMoneyIsWatchedAndTheCountersResumeWhereTheyStood) {
  ev->aria = ev->acqua = ev->terra = 5;
  ev->Toxic = 5;
  ev->denaro = 2000000;
  Alle(50, 600, 300, 200);
  // The forced roll has to stay queued through all the paused frames, since the draw after the
  // pause is expected to use it.
  g.p().random().Force(1);
  ev->PausaStart();
  g.Frames(1000);
  EXPECT_TRUE(g.Nodo("Eventi.TxtPausa").active());
  EXPECT_EQ(ev->GiornoDiGioco, 10);
  EXPECT_EQ(ev->Toxic, 5);
  EXPECT_EQ(g.store().salvataggi, 0);
  // One report of the money for each paused frame, and no other key among them.
  EXPECT_EQ(g.Chiavi().size(), 1000u);
  EXPECT_THAT(g.Log(), IsEmpty());

  // PausaStart works as a switch, so the second call resumes. The next frame runs the blocks that
  // were held back: the save, the draw with roll 1, toxicity from 5 to 6, and ore2 counted from 50
  // to 51.
  ev->PausaStart();
  g.Frames(1);
  EXPECT_FALSE(g.Nodo("Eventi.TxtPausa").active());
  EXPECT_EQ(g.store().salvataggi, 1);
  EXPECT_EQ(ev->Toxic, 6);
  EXPECT_THAT(g.Log(), Contains("EVSOC2"));
  EXPECT_EQ(ev->ore2, 51);
}

TEST_F(Orologio, NoDrawAtToxicity99OrWithTheEventWindowOpenButTheSaveAndBoundsStillHappen) {
  struct Caso {
    const char* nome;
    float Toxic;
    const char* finestraAperta;
    bool estrazione;
  };
  // Toxicity 98 still draws and 99 does not. Of the two windows, only the three-choice one holds
  // back the draw.
  const Caso casi[] = {
      {"toxicity 98", 98, nullptr, true},
      {"toxicity 99", 99, nullptr, false},
      {"toxicity 100", 100, nullptr, false},
      {"three-choice window open", 0, "Eventi.Evento", false},
      {"single-choice window open", 0, "Eventi.EventoSingolo", true},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.nome);
    ev->Toxic = caso.Toxic;
    // This must come before the window is opened for the case, or it would close it again.
    Riprendi();
    if (caso.finestraAperta) g.Nodo(caso.finestraAperta).SetActive(true);
    // A value above the limit that comes back as 100 shows that the bounds ran, even where no draw
    // follows.
    ev->sponsor = 150;
    g.store().salvataggi = 0;
    BloccoEventi();
    g.p().random().Force(1);
    g.Frames(1);
    EXPECT_EQ(g.store().salvataggi, 1);
    EXPECT_EQ(ev->sponsor, 100);
    // Where no draw is expected, the forced 1 must still be the next roll. Asking for it also
    // removes it, so it cannot leak into the next case.
    if (caso.estrazione)
      EXPECT_THAT(g.Log(), Contains("EVSOC2"));
    else
      EXPECT_EQ(g.ProssimoTiro(), 1);
    EXPECT_THAT(g.Log(), IsEmpty());
  }
}

TEST_F(Orologio, TheDrawOpensTheRowsCodeAnEmptyDayOrNothing) {
  // Rolls 1 and 58 are the two ends of the accepted range.
  for (const auto& [tiro, evento] : {std::pair{1, "EVSOC2"}, std::pair{58, "EVCOM23"}}) {
    SCOPED_TRACE(tiro);
    Riprendi();
    BloccoEventi();
    g.p().random().Force(tiro);
    g.Frames(1);
    const std::vector<std::string> log = g.Log();
    // Calling front() on an empty vector is undefined, so the test has to stop here when nothing
    // was logged.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), evento);
  }

  // An empty day takes one roll more for its message; a roll that opens nothing takes no more.
  Riprendi();
  BloccoEventi();
  // Roll 13 is the empty day, 3 picks its message, and 40 is a marker. Finding 40 as the next roll
  // proves that exactly two were taken.
  for (const int tiro : {13, 3, 40}) g.p().random().Force(tiro);
  g.Frames(1);
  EXPECT_THAT(g.Popups(), ElementsAre(Popup{2, "Oggi non ti è successo niente di particolare"}));
  EXPECT_EQ(g.ProssimoTiro(), 40);

  BloccoEventi();
  // Roll 26 opens nothing and takes no second roll, so the marker 40 must follow it directly.
  // Other tests force 26 for this reason, to get an event block without an event.
  for (const int tiro : {26, 40}) g.p().random().Force(tiro);
  g.Frames(1);
  EXPECT_THAT(g.Popups(), IsEmpty());
  EXPECT_EQ(g.ProssimoTiro(), 40);
  EXPECT_THAT(g.Log(), IsEmpty());
}

TEST_F(Orologio, TheDrawRefusesAForcedRollOutsideOneTo58) {
  // The values just outside the range at either end. A refused roll does not cancel the draw,
  // which goes on with a seeded one.
  for (const int tiro : {0, 59}) {
    SCOPED_TRACE(tiro);
    Riprendi();
    BloccoEventi();
    g.p().random().Force(tiro);
    g.Frames(1);
    const std::vector<std::string> log = g.Log();
    // Only the first entry is checked, because the seeded roll may open an event that logs more
    // after the error.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "error: forced roll " + std::to_string(tiro) +
                               " is outside 1..58; the seeded source was used");
  }
}

// Each industry block moves toxicity by 1. It goes up only when aria, terra and acqua are all at
// 10 or below, so a single 10.5 is enough to turn 5 into 4 instead of 6.
TEST_F(Orologio, ToxicityRisesWhenAllThreeAreTenOrLessAndFallsOtherwise) {
  struct Caso {
    float aria, terra, acqua, prima, dopo;
    platform::Color colore;
  };
  // The steps stop at 0 and 100, and white appears exactly where the result is 0, including 0 that
  // stays 0. Negative health counts as 10 or less, because the bounds belong to the event block
  // and do not run here.
  const Caso casi[] = {
      {10, 10, 10, 5, 6, kRosso},    {10.5f, 10, 10, 5, 4, kRosso},  {10, 10.5f, 10, 5, 4, kRosso},
      {10, 10, 10.5f, 5, 4, kRosso}, {10, 10, 10.5f, 1, 0, kBianco}, {0, 0, 0, 99, 100, kRosso},
      {0, 0, 0, 100, 100, kRosso},   {50, 50, 50, 0, 0, kBianco},    {-5, -5, -5, 0, 1, kRosso},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(testing::Message()
                 << caso.aria << " " << caso.terra << " " << caso.acqua << " at " << caso.prima);
    ev->aria = caso.aria;
    ev->terra = caso.terra;
    ev->acqua = caso.acqua;
    ev->Toxic = caso.prima;
    // Both nodes start red in each case, so white can only come from this frame.
    g.Nodo("BarraAltaScript.status").SetColor(kRosso);
    g.Nodo("BarraAltaScript.Teschio").SetTint(kRosso);
    BloccoIndustria();
    g.Frames(1);
    EXPECT_EQ(ev->Toxic, caso.dopo);
    EXPECT_EQ(g.Nodo("BarraAltaScript.status").color(), caso.colore);
    EXPECT_EQ(g.Nodo("BarraAltaScript.Teschio").tint(), caso.colore);
  }
}

TEST_F(Orologio, ToxicityStaysWithinZeroAndAHundred) {
  struct Caso {
    float salute, prima, dopo;
  };
  // Fractions would overshoot the limits: 99.5 + 1 gives 100.5 and must end at 100, while 0.5 - 1
  // gives -0.5 and must end at 0.
  for (const Caso caso : {Caso{5, 99.5f, 100}, Caso{50, 0.5f, 0}}) {
    ev->aria = ev->acqua = ev->terra = caso.salute;
    ev->Toxic = caso.prima;
    BloccoIndustria();
    g.Frames(1);
    EXPECT_EQ(ev->Toxic, caso.dopo) << "from " << caso.prima;
  }
}

TEST_F(Orologio, ToxicityAtAHundredEndsTheGameAtTheNextDay) {
  ev->aria = ev->acqua = ev->terra = 5;
  ev->Toxic = 99;
  ev->MusicaStatus = 1;
  // The industry block is due at once and lifts toxicity from 99 to 100. The day counter starts at
  // 10, so it reaches 100 only after 90 frames.
  Alle(10, 1, 300, 1);
  g.Frames(1);
  EXPECT_EQ(ev->Toxic, 100);
  // With the first frame this makes 90: the day counter now reads 100, but no frame has found it
  // there yet, so the game is still running.
  g.Frames(89);
  EXPECT_FALSE(ev->GameOver);
  EXPECT_FALSE(g.Nodo("Eventi.MenuFinale").active());

  // Frame 91 passes day 11, and with that day the game ends. The message and the score both use
  // the new count, 11 and not 10.
  g.Frames(1);
  EXPECT_TRUE(ev->GameOver);
  EXPECT_THAT(g.Chiavi(), ElementsAre("Loose"));
  EXPECT_EQ(ev->MusicaStatus, 2);
  const engine::AudioNode* musica = g.p().scene()->FindAudio("AudioManager.traccia");
  ASSERT_NE(musica, nullptr);
  EXPECT_EQ(musica->track(), AudioManager::MusicaGameOver);
  EXPECT_TRUE(ev->stop);
  EXPECT_THAT(g.Popups(), ElementsAre(Popup{1, "La tua avventura è durata 11 giorni di gioco"}));
  EXPECT_TRUE(g.Nodo("Eventi.MenuFinale").active());
  EXPECT_THAT(g.p().games().scores(), ElementsAre(11));

  // The end stays: the menu comes back, the score goes out every frame, the clock is stopped.
  g.Nodo("Eventi.MenuFinale").SetActive(false);
  // The hidden menu has to come back by itself, while the message and the "Loose" key, already
  // given, must not be repeated.
  g.Frames(1000);
  EXPECT_TRUE(g.Nodo("Eventi.MenuFinale").active());
  EXPECT_THAT(g.Popups(), IsEmpty());
  EXPECT_THAT(g.Chiavi(), IsEmpty());
  // One score from the frame that ended the game and one from each of the 1000 after it. Unlike
  // the popups and keys, scores are not emptied by reading them.
  EXPECT_EQ(g.p().games().scores().size(), 1001u);
  EXPECT_EQ(ev->GiornoDiGioco, 11);
  // The day block set this to 0 and the same frame no longer counted it up, so the clock stops in
  // the very frame that ends the game.
  EXPECT_EQ(ev->ore2, 0);
  EXPECT_EQ(ev->MusicaStatus, 2);
  EXPECT_EQ(g.store().salvataggi, 0);
}

// The icon follows the level on both difficulties, but only difficulty 2 changes the planet and
// writes its sliders.
TEST_F(Orologio, TheIndustryLevelSetsTheIconAndOnHardDifficultyThePlanet) {
  struct Caso {
    int Difficult;
    float industrieEnergia, variazione;
    int livello;
    const char* icona;
  };
  // Level 1 reaches up to 20 and level 2 up to 50, both limits included; anything higher is level
  // 3. On difficulty 2 they change each health value by -0.5, -0.05 and +0.5. A negative industry
  // counts as level 1.
  const Caso casi[] = {
      {2, 10, -0.5f, 1, "IndustriaNo"},
      {2, 20, -0.5f, 1, "IndustriaNo"},
      {2, 20.5f, -0.05f, 2, "IndustriaMezzo"},
      {2, 50, -0.05f, 2, "IndustriaMezzo"},
      {2, 50.5f, 0.5f, 3, "IndustriaSi"},
      {2, -4, -0.5f, 1, "IndustriaNo"},
      {1, 10, 0, 1, "IndustriaNo"},
      {1, 50, 0, 2, "IndustriaMezzo"},
      {1, 80, 0, 3, "IndustriaSi"},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(testing::Message()
                 << "difficulty " << caso.Difficult << " industry " << caso.industrieEnergia);
    ev->Difficult = caso.Difficult;
    ev->industrieEnergia = caso.industrieEnergia;
    // Level 0 matches none of the three, so the block sees a change in each case and sets the
    // icon.
    ev->livelloIndustria = 0;
    // The sliders below get 42, a value no case produces, so a 42 after the frame means the block
    // did not write them.
    ev->aria = ev->terra = ev->acqua = 50;
    for (const char* slider : {"GameManager.aria", "GameManager.terra", "GameManager.acqua"})
      g.Nodo(slider).SetValue(42);
    BloccoIndustria();
    g.Frames(1);
    EXPECT_EQ(ev->livelloIndustria, caso.livello);
    EXPECT_EQ(g.Nodo("BarraAltaScript.StatusIndustrie").picture(), caso.icona);
    const std::pair<const char*, float> salute[] = {
        {"aria", ev->aria}, {"terra", ev->terra}, {"acqua", ev->acqua}};
    for (const auto& [nome, valore] : salute) {
      EXPECT_FLOAT_EQ(valore, 50 + caso.variazione) << nome;
      EXPECT_EQ(g.Nodo(std::string("GameManager.") + nome).value(),
                caso.Difficult == 2 ? valore : 42)
          << nome;
    }
  }
}

TEST_F(Orologio, AnUnchangedIndustryLevelLeavesTheIconAlone) {
  ev->industrieEnergia = 10;
  ev->livelloIndustria = 1;
  // This is no real icon name, so any write by the block would show. Industry 10 is level 1, which
  // the game already has.
  g.Nodo("BarraAltaScript.StatusIndustrie").SetPicture("come prima");
  BloccoIndustria();
  g.Frames(1);
  EXPECT_EQ(g.Nodo("BarraAltaScript.StatusIndustrie").picture(), "come prima");
}

// The sphere acts only if bolla differs from bollaprima and the current level is not already the
// one it aims at. bollaprima takes the new value only when the industry was really moved, so a
// change with no effect stays pending.
TEST_F(Orologio, TheSphereOfKnowledgeSteersTheIndustryWhenItHasChanged) {
  struct Caso {
    float bolla, bollaprima;
    int livello;
    float industria, industriaDopo, bollaprimaDopo, bollaDopo, ariaDopo;
  };
  // Examples: bolla 10 at level 2 sets the industry to 20, bolla 20 or 50 at level 1 sets it to
  // 50, and 75 at level 2 sets it to 51 and adds 1 to bolla. Between them, 60 and 70 do nothing.
  // 150 is cut to 100 first and then raised to 101, so bolla can stand above 100 until the next
  // bounds.
  const Caso casi[] = {
      {10, 0, 2, 60, 20, 10, 10, 50},    {10, 10, 2, 60, 60, 10, 10, 50},
      {10, 0, 1, 60, 60, 0, 10, 50},     {20, 0, 1, 60, 50, 20, 20, 50},
      {50, 0, 1, 60, 50, 50, 50, 50},    {50, 0, 2, 60, 60, 0, 50, 50},
      {60, 0, 1, 30, 30, 0, 60, 50},     {70, 0, 1, 30, 30, 0, 70, 50},
      {75, 0, 2, 30, 51, 75, 76, 50.5f}, {75, 75, 2, 30, 30, 75, 75, 50.5f},
      {75, 0, 3, 30, 30, 0, 75, 50.5f},  {150, 0, 2, 30, 51, 100, 101, 50.5f},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(testing::Message() << "bolla " << caso.bolla << " last " << caso.bollaprima
                                    << " level " << caso.livello);
    ev->bolla = caso.bolla;
    ev->bollaprima = caso.bollaprima;
    ev->livelloIndustria = caso.livello;
    ev->industrieEnergia = caso.industria;
    ev->aria = 50;
    g.Nodo("GameManager.aria").SetValue(42);
    BloccoEventi();
    g.p().random().Force(26);
    g.Frames(1);
    EXPECT_EQ(ev->industrieEnergia, caso.industriaDopo);
    EXPECT_EQ(ev->bollaprima, caso.bollaprimaDopo);
    EXPECT_EQ(ev->bolla, caso.bollaDopo);
    EXPECT_EQ(ev->aria, caso.ariaDopo);
    EXPECT_EQ(g.Nodo("GameManager.aria").value(), 42);  // left to the stat panel
  }
}

// Healing does not need a changed sphere: with bolla equal to bollaprima the industry stays at 60,
// yet the planet still gains 0.5.
TEST_F(Orologio, AWideSphereHealsThePlanetEachEventBlockUntilTheBoundsStopIt) {
  ev->bolla = ev->bollaprima = 75;
  ev->livelloIndustria = 3;
  ev->industrieEnergia = 60;
  ev->aria = 99.8f;
  ev->acqua = 50;
  ev->terra = 100;
  BloccoEventi();
  g.p().random().Force(26);
  g.Frames(1);
  EXPECT_EQ(ev->industrieEnergia, 60);
  // The bounds run before the healing, so 99.8 + 0.5 stays at 100.3 until the next event block.
  // Terra, already at 100, gets nothing.
  EXPECT_FLOAT_EQ(ev->aria, 100.3f);
  EXPECT_EQ(ev->acqua, 50.5f);
  EXPECT_EQ(ev->terra, 100);

  BloccoEventi();
  g.p().random().Force(26);
  g.Frames(1);
  // Now 100.3 is cut to 100 and, being full, is not healed again, while acqua goes on from 50.5 to
  // 51.
  EXPECT_EQ(ev->aria, 100);
  EXPECT_EQ(ev->acqua, 51);
}

TEST_F(Orologio, PoliticalCompetenceGrantsThePoliticianTraitOnce) {
  struct Caso {
    float comppol;
    int TRPOL;
    float carriera;
    bool ottiene;
  };
  // The first row meets all three conditions: competence of at least 50, no trait yet and
  // carriera_politica at 0. Each other row breaks just one of them.
  const Caso casi[] = {
      {50, 0, 0, true},
      {49.9f, 0, 0, false},
      {50, 1, 0, false},
      {50, 0, 1, false},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(testing::Message() << caso.comppol << " " << caso.TRPOL << " " << caso.carriera);
    ev->comppol = caso.comppol;
    ev->TRPOL = caso.TRPOL;
    ev->carriera_politica = caso.carriera;
    BloccoEventi();
    g.p().random().Force(26);
    g.Frames(1);
    EXPECT_EQ(ev->TRPOL, caso.ottiene ? 1 : caso.TRPOL);
    EXPECT_EQ(g.Chiavi(),
              caso.ottiene ? std::vector<std::string>{"Politicante"} : std::vector<std::string>{});
    EXPECT_EQ(g.Popups().size(), caso.ottiene ? 1u : 0u);
  }
}

TEST_F(Orologio, DayCountAchievementsComeOnTheDayTheyAreReached) {
  struct Caso {
    int prima;
    std::vector<std::string> chiavi;
  };
  // The keys belong to the day on which the count becomes 150 or 365. Starting at 150 or 365 moves
  // on to 151 or 366 and gives nothing.
  const Caso casi[] = {
      {149, {"Novizio"}},
      {150, {}},
      {364, {"Anno"}},
      {365, {}},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.prima);
    ev->GiornoDiGioco = caso.prima;
    Alle(100, 1, 1, 1);
    g.Frames(1);
    EXPECT_EQ(ev->GiornoDiGioco, caso.prima + 1);
    EXPECT_EQ(g.Chiavi(), caso.chiavi);
    // The frame before left ore2 at 1, so 99 frames bring it to 100 and the hundredth passes the
    // day. The other counters only reach 102, too low for any other block.
    g.Frames(100);  // the next day
    EXPECT_THAT(g.Chiavi(), IsEmpty());
  }
}

TEST_F(Orologio, MoreThanAMillionIsReportedEveryFrameWhateverTheState) {
  struct Caso {
    float denaro;
    bool Pausa, GameOver;
    std::size_t rapporti;
  };
  // The limit itself does not count, only more than it. A float of this size still holds the half
  // exactly, so 1000000.5 really is above a million.
  const Caso casi[] = {
      {1000000, false, false, 0},
      {1000000.5f, false, false, 3},
      {1000000.5f, true, false, 3},
      {1000000.5f, false, true, 3},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(testing::Message()
                 << caso.denaro << " paused " << caso.Pausa << " over " << caso.GameOver);
    ev->denaro = caso.denaro;
    ev->Pausa = caso.Pausa;
    ev->GameOver = caso.GameOver;
    g.Frames(3);
    EXPECT_EQ(g.Chiavi(), std::vector<std::string>(caso.rapporti, "il milione verde"));
  }
}

// A term is counted when the planet block finds GOVERNO set and annoincorso different from
// annopassato, which then catches up.
TEST_F(Orologio, EachNewYearInGovernmentIsATermOfOffice) {
  struct Caso {
    bool GOVERNO;
    const char* annoincorso;
    int mandatoPrima, mandatoDopo;
    bool Bloccomandato;
    std::vector<std::string> chiavi;
  };
  // "Mandato100" comes with the fourth term and is not given again while Bloccomandato is set. A
  // new year outside government counts nothing.
  const Caso casi[] = {
      {true, "2027", 0, 1, false, {}}, {true, "2027", 3, 4, false, {"Mandato100"}},
      {true, "2027", 4, 5, true, {}},  {false, "2027", 0, 0, false, {}},
      {true, "2026", 0, 0, false, {}},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(testing::Message()
                 << caso.GOVERNO << " " << caso.annoincorso << " " << caso.mandatoPrima);
    ev->GOVERNO = caso.GOVERNO;
    ev->annopassato = "2026";
    ev->annoincorso = caso.annoincorso;
    ev->mandato = caso.mandatoPrima;
    ev->Bloccomandato = caso.Bloccomandato;
    g.Nodo("Eventi.Ambizione").SetText("prima");
    BloccoPianeta();
    g.Frames(1);
    EXPECT_EQ(ev->mandato, caso.mandatoDopo);
    EXPECT_EQ(g.Chiavi(), caso.chiavi);
    const bool mosso = caso.mandatoDopo != caso.mandatoPrima;
    // Outside government annopassato stays behind, so the difference between the years is still
    // there for later planet blocks.
    EXPECT_EQ(ev->annopassato, mosso ? caso.annoincorso : "2026");
    EXPECT_EQ(g.Nodo("Eventi.Ambizione").text(),
              mosso ? "Mandato: " + std::to_string(caso.mandatoDopo) : "prima");
  }
}

// Aria below 10 wins over the rest, then terra below 10, and low acqua comes last.
TEST_F(Orologio, ThePlanetStateIsTheFirstCaseThatApplies) {
  struct Caso {
    float aria, terra, acqua;
    bool acquaputrida, desert, serra;
    float terraDopo, acquaDopo;
  };
  // With 5, 5, 5 only serra is set. Serra wears down terra and desert wears down acqua, by 0.00005
  // a block, but a value already at 0 stays there. In the row 10, 10, 5 no state applies:
  // acquaputrida also needs the other two above 10, and 10 is not low enough for serra or desert.
  const Caso casi[] = {
      {50, 50, 5, true, false, false, 50, 5},
      {50, 5, 50, false, true, false, 5, 50 - 0.00005f},
      {50, 5, 0, false, true, false, 5, 0},
      {5, 50, 50, false, false, true, 50 - 0.00005f, 50},
      {5, 5, 5, false, false, true, 5 - 0.00005f, 5},
      {5, 0, 5, false, false, true, 0, 5},
      {10, 10, 5, false, false, false, 10, 5},
      {50, 50, 50, false, false, false, 50, 50},
  };
  ASSERT_NE(Terra::instance, nullptr);
  for (const Caso& caso : casi) {
    SCOPED_TRACE(testing::Message() << caso.aria << " " << caso.terra << " " << caso.acqua);
    ev->aria = caso.aria;
    ev->terra = caso.terra;
    ev->acqua = caso.acqua;
    ev->MusicaStatus = 0;
    // All three flags start true, so each false afterwards shows that the block cleared it, also
    // when no state applies.
    Terra::instance->acquaputrida = Terra::instance->desert = Terra::instance->serra = true;
    BloccoPianeta();
    g.Frames(1);
    EXPECT_EQ(Terra::instance->acquaputrida, caso.acquaputrida);
    EXPECT_EQ(Terra::instance->desert, caso.desert);
    EXPECT_EQ(Terra::instance->serra, caso.serra);
    EXPECT_EQ(ev->MusicaStatus, caso.acquaputrida || caso.desert || caso.serra ? 1 : 0);
    EXPECT_EQ(ev->terra, caso.terraDopo);
    EXPECT_EQ(ev->acqua, caso.acquaDopo);
  }
}

// A set flag raises its mirror to 1, but a flag that is off does not lower it: GovernoInt stays 1
// although GOVERNO was never set here. The mirrors are what the saved game keeps.
TEST_F(Orologio, TheFlagMirrorsFollowTheFlagsAndNeverGoBack) {
  ev->CORTEO = ev->PROCESSO = true;
  ev->GovernoInt = 1;
  BloccoPianeta();
  g.Frames(1);
  EXPECT_EQ(ev->CorteoInt, 1);
  EXPECT_EQ(ev->ProcessoInt, 1);
  EXPECT_EQ(ev->GovernoInt, 1);
  EXPECT_EQ(ev->ProInt, 0);
  EXPECT_EQ(ev->ControInt, 0);
}

TEST_F(Orologio, ExactBoundsOfThePlanetAreReportedOncePerScene) {
  // All at 100 gives one key for the three health values together and one for the industry, while
  // at 0 each health value has a key of its own.
  ev->aria = ev->acqua = ev->terra = ev->industrieEnergia = 100;
  BloccoPianeta();
  g.Frames(1);
  EXPECT_THAT(g.Chiavi(), ElementsAre("Elementi", "IndustriaMax"));
  ev->aria = ev->acqua = ev->terra = 0;
  BloccoPianeta();
  g.Frames(1);
  EXPECT_THAT(g.Chiavi(), ElementsAre("Terra0", "Acqua0", "Aria0"));
  // The same two extremes again in the same scene. The keys are read only after both rounds, so
  // one empty list covers them both.
  ev->aria = ev->acqua = ev->terra = ev->industrieEnergia = 100;
  BloccoPianeta();
  g.Frames(1);
  ev->aria = ev->acqua = ev->terra = 0;
  BloccoPianeta();
  g.Frames(1);
  EXPECT_THAT(g.Chiavi(), IsEmpty());
}

}  // namespace
}  // namespace risveglio
