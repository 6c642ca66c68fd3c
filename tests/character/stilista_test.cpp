/*
 * Checks how the player's portrait is composed when the game scene loads and how it follows the
 * traits during play. Sex, hair and beard come from the store, or from the random source where the
 * store lacks them, and settle the face, shirt, hair and beard nodes. After that the trait
 * counters in `Eventi` reach the portrait only at periodic checks, so the tests change a counter,
 * run an exact number of frames and look on both sides of the check. The values have to be stored
 * or forced before the scene loads, since loading is what reads them.
 */
#include "character/stilista.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/eventi.h"
#include "game/campi.h"
#include "game/partita_locale.h"

namespace risveglio {
namespace {

class StilistaTest : public ::testing::Test {
 protected:
  void Carica(int sesso, int capelli, int barba) {
    p.store().SetInt("sesso", sesso);
    p.store().SetInt("capelli", capelli);
    p.store().SetInt("barba", barba);
    Carica();
  }
  // The clock stays paused, so only the portrait moves.
  void Carica() {
    p.Load(1);
    p.Press("Eventi.PausaStart");
  }
  // Throws on a missing widget, so a wrong name fails the test with that name in the message
  // instead of dereferencing null.
  engine::Node& Nodo(std::string_view nome) {
    engine::Node* nodo = p.scene()->FindNode("Stilista." + std::string(nome));
    if (nodo == nullptr) throw std::runtime_error("no widget " + std::string(nome));
    return *nodo;
  }
  // Read anew on each call and not kept, because a test may load the scene several times.
  Eventi& ev() { return *Eventi::instance; }

  PartitaLocale p;
};

// Saved values and the portrait they must give. `testa` says whether the man's head node shows; it
// is false for a woman, whose hair is on `testaDonna`.
struct Ritratto {
  int sesso, capelli, barba;
  const char* faccia;
  const char* maglia;
  bool testa;
  const char* capigliatura;  // of the head shown
  bool barbaVisibile;
};

TEST_F(StilistaTest, ComposesFaceHairAndBeardFromTheSavedValues) {
  // The rows sit on the edges of the ranges. Sex 10 is still a man and 11 a woman; a man's head is
  // hidden at hair 5 and shown from 6, his picture changes between 15 and 16 and again between 25
  // and 26, and his beard appears at 13 but not at 12. A woman shows no beard even at 13.
  const Ritratto casi[] = {
      {10, 5, 12, "faccia_maschio", "magliaUomo", false, "testa", false},
      {10, 6, 13, "faccia_maschio", "magliaUomo", true, "capelli", true},
      {10, 15, 1, "faccia_maschio", "magliaUomo", true, "capelli2", false},
      {10, 16, 19, "faccia_maschio", "magliaUomo", true, "capelli3", true},
      {10, 25, 13, "faccia_maschio", "magliaUomo", true, "capelli4", true},
      {10, 26, 13, "faccia_maschio", "magliaUomo", true, "testa", true},
      {11, 5, 13, "faccia_femmina", "magliaDonna", false, "acconciatura1", false},
      {11, 6, 13, "faccia_femmina", "magliaDonna", false, "acconciatura2", false},
      {19, 20, 13, "faccia_femmina", "magliaDonna", false, "acconciatura4", false},
      {11, 25, 13, "faccia_femmina", "magliaDonna", false, "acconciatura5", false},
      {11, 26, 13, "faccia_femmina", "magliaDonna", false, "testaDonna", false},
  };
  for (const Ritratto& caso : casi) {
    SCOPED_TRACE("sesso " + std::to_string(caso.sesso) + ", capelli " +
                 std::to_string(caso.capelli) + ", barba " + std::to_string(caso.barba));
    Carica(caso.sesso, caso.capelli, caso.barba);
    EXPECT_EQ(Nodo("faccia").picture(), caso.faccia);
    EXPECT_EQ(Nodo("maglia").picture(), caso.maglia);
    const bool donna = caso.sesso > 10;
    EXPECT_EQ(Nodo("testaDonna").active(), donna);
    EXPECT_EQ(Nodo("testa").active(), caso.testa);
    EXPECT_EQ(Nodo(donna ? "testaDonna" : "testa").picture(), caso.capigliatura);
    EXPECT_EQ(Nodo("barba").active(), caso.barbaVisibile);
  }
}

// A new game stores only the sex: hair and beard are drawn, 1 to 24 and 1 to 19, in that order.
TEST_F(StilistaTest, DrawsOnlyTheValuesTheStoreLacks) {
  p.store().SetInt("sesso", 3);
  // Forced values are used up in the order given. Were the beard drawn first, it would get 24,
  // beyond its limit of 19.
  p.random().Force(24);
  p.random().Force(19);
  Carica();
  const Stilista& stilista = *Stilista::instance;
  EXPECT_EQ(stilista.bool_capelli, 24);
  EXPECT_EQ(stilista.bool_barba, 19);
  EXPECT_EQ(stilista.bool_sesso, 3);
  EXPECT_EQ(p.log().Take(), std::vector<std::string>{});  // both forced values were in range
}

TEST_F(StilistaTest, DrawsTheSexWhenNothingIsStored) {
  p.random().Force(1);
  p.random().Force(1);
  // The sex is drawn last, after hair and beard. As 19 is above 10, it gives the woman's face.
  p.random().Force(19);
  Carica();
  EXPECT_EQ(Stilista::instance->bool_sesso, 19);
  EXPECT_EQ(Nodo("faccia").picture(), "faccia_femmina");
}

struct Accessorio {
  int Eventi::*contatore;
  const char* nodo;
};

// The check runs on frame 201 and then every 200 frames.
TEST_F(StilistaTest, EachTraitShowsItsAccessoryAtTheNextCheck) {
  const Accessorio accessori[] = {
      {&Eventi::TRORA, "oratore"},      {&Eventi::TRVIT, "amico"},
      {&Eventi::TRBEO, "beone"},        {&Eventi::TRINDAC, "corrotto"},
      {&Eventi::TRINDAV, "vandalo"},    {&Eventi::TRINF, "influencer"},
      {&Eventi::TRMAR, "marchiato"},    {&Eventi::TRMEM, "Meme"},
      {&Eventi::TRPOL, "politicante"},  {&Eventi::TRSOP, "sopravvissuto"},
      {&Eventi::TRSPE, "spendaccione"}, {&Eventi::TRVEN, "venduto"},
  };
  for (const Accessorio& accessorio : accessori) {
    SCOPED_TRACE(accessorio.nodo);
    // Loading again restarts the frame count, so every accessory is tested from frame 0.
    Carica(10, 10, 10);
    ev().*accessorio.contatore = 1;
    p.Frames(200);
    EXPECT_FALSE(Nodo(accessorio.nodo).active());
    p.Frames(1);
    EXPECT_TRUE(Nodo(accessorio.nodo).active());
    for (const Accessorio& altro : accessori) {
      if (&altro != &accessorio) {
        EXPECT_FALSE(Nodo(altro.nodo).active()) << altro.nodo;
      }
    }
    ev().*accessorio.contatore = 0;
    // The check on frame 201 set the count back to 1, so the next falls on frame 401: 201 + 199 =
    // 400 still shows the accessory, and one more frame hides it although the counter has been 0
    // for a while.
    p.Frames(199);
    EXPECT_TRUE(Nodo(accessorio.nodo).active());
    p.Frames(1);
    EXPECT_FALSE(Nodo(accessorio.nodo).active());
  }
}

// The portrait waits between checks, yet a tool reads the frame count as if counted frame by
// frame, and a count it writes sets the next check: none once written past a check.
TEST_F(StilistaTest, AToolReadsAndWritesTheFrameCountOfTheChecks) {
  Carica(10, 10, 10);
  auto ore = [&] { return *std::get<int*>(*TrovaCampo(*p.scene(), "Stilista.ore")); };
  auto scrivi = [&](int valore) {
    *std::get<int*>(*TrovaCampo(*p.scene(), "Stilista.ore")) = valore;
    // Comes after the write, so that the scene takes the new count into account for its next
    // check.
    p.scene()->FieldsWritten();
  };
  p.Frames(150);
  EXPECT_EQ(ore(), 150);
  p.Frames(51);
  EXPECT_EQ(ore(), 1);
  ev().TRBEO = 1;
  scrivi(190);
  // From 190, ten frames reach 200 without a check; the next one makes 201, runs the check and
  // leaves the count at 1.
  p.Frames(10);
  EXPECT_FALSE(Nodo("beone").active());
  p.Frames(1);
  EXPECT_TRUE(Nodo("beone").active());
  EXPECT_EQ(ore(), 1);
  ev().TRBEO = 0;
  // 250 is already past 201, so the count just climbs to 1250 and the accessory stays, though its
  // trait is gone.
  scrivi(250);
  p.Frames(1000);
  EXPECT_EQ(ore(), 1250);
  EXPECT_TRUE(Nodo("beone").active());
}

TEST_F(StilistaTest, ATraitGainedAndLostBetweenTwoChecksNeverShows) {
  Carica(10, 10, 10);
  p.Frames(50);
  ev().TRBEO = 2;
  p.Frames(100);
  ev().TRBEO = 0;
  // 50 + 100 + 51 = 201, the first check, which finds the counter already back at 0.
  p.Frames(51);
  EXPECT_FALSE(Nodo("beone").active());
  EXPECT_FALSE(Stilista::instance->beo);
}

TEST_F(StilistaTest, TheConspiracistShirtGivesWayToThePlainShirt) {
  Carica(11, 10, 10);
  ev().TRCOM = 1;
  p.Frames(201);
  EXPECT_EQ(Nodo("maglia").picture(), "complottista");
  ev().TRCOM = 0;
  p.Frames(200);
  // Losing the trait gives `maglia_normale`, not the `magliaDonna` that loading sets for sex 11.
  EXPECT_EQ(Nodo("maglia").picture(), "maglia_normale");
}

}  // namespace
}  // namespace risveglio
