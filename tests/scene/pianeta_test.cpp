/*
 * Checks how the planet's state shows in the running scene. Each test loads scene 1 and stops the
 * clock, writes toxicity and flags straight into the live singletons, runs frames, and reads back
 * the materials, angles and atmosphere colour that came out. Nothing shows until a frame has run,
 * except for the direct calls on Smog, which act at once. The last test lets the clock run again,
 * so that the game itself sets the state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <stdexcept>
#include <string>

#include "core/eventi.h"
#include "game/partita_locale.h"
#include "scene/smog.h"
#include "scene/terra.h"

namespace risveglio {
namespace {

// The clock stays paused, so the planet's flags and toxicity are the test's own.
class PianetaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.Load(1);
    p.Press("Eventi.PausaStart");
  }
  // A missing widget throws with its name, so the test fails readably instead of going through a
  // null pointer.
  engine::Node& Nodo(std::string_view nome) {
    engine::Node* nodo = p.scene()->FindNode(nome);
    if (nodo == nullptr) throw std::runtime_error("no widget " + std::string(nome));
    return *nodo;
  }
  platform::Color Atmosfera() { return p.scene()->FindMaterial("Smog.materiale")->color(); }
  // Writes all four inputs each time, so no flag of an earlier case is left standing in the next
  // one.
  void Stato(float toxic, bool acquaputrida, bool desert, bool serra) {
    Eventi::instance->Toxic = toxic;
    Terra& terra = *Terra::instance;
    terra.acquaputrida = acquaputrida;
    terra.desert = desert;
    terra.serra = serra;
    p.scene()->FieldsWritten();  // as a tool that writes fields tells the scene
  }

  PartitaLocale p;
};

// Colour channels build up by repeated float steps and get a tolerance; alpha is never stepped in
// these tests and must match exactly.
void ExpectColor(platform::Color actual, platform::Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_EQ(actual.a, expected.a);
}

struct Superficie {
  float toxic;
  bool acquaputrida, desert, serra;
  const char* materiale;
};

// From toxicity 100 up, Terra.Armageddon wins over every flag; below it acquaputrida comes first,
// then desert, then serra. The 99.9 and 100 rows differ in toxicity alone and pin the threshold.
TEST_F(PianetaTest, TheGlobeShowsOneSurfaceByToxicityThenFlagPriority) {
  const Superficie casi[] = {
      {0, false, false, false, "Terra.materiale"},    {0, true, true, true, "Terra.materialeacqua"},
      {0, false, true, true, "Terra.deserto"},        {0, false, false, true, "Terra.fiamme"},
      {99.9f, false, true, false, "Terra.deserto"},   {100, false, true, false, "Terra.Armageddon"},
      {100, false, false, false, "Terra.Armageddon"}, {120, true, false, false, "Terra.Armageddon"},
  };
  for (const Superficie& caso : casi) {
    SCOPED_TRACE(caso.materiale);
    Stato(caso.toxic, caso.acquaputrida, caso.desert, caso.serra);
    p.Frames(1);
    EXPECT_EQ(Nodo("Terra").material(), caso.materiale);
  }
}

TEST_F(PianetaTest, TheSceneStartsOnTheNormalSurfaceAndTheAtmosphere) {
  EXPECT_EQ(Nodo("Terra").material(), "Terra.materiale");
  EXPECT_EQ(Nodo("Smog").material(), "Smog.materiale");
  ExpectColor(Smog::instance->colorebase, Atmosfera());
}

TEST_F(PianetaTest, GlobeAndAtmosphereTurnByFixedStepsAgainstEachOther) {
  const float globo = Nodo("Terra").rotation()[1], atmosfera = Nodo("Smog").rotation()[1];
  p.Frames(10);
  // Angles are kept within one turn, so compare the turn made.
  EXPECT_NEAR(std::remainder(Nodo("Terra").rotation()[1] - globo, 360.0f), -1.0f, 1e-3f);
  // For ten frames the globe makes -0.1 degrees each and the atmosphere -0.08. A globe going from
  // 0.5 to 359.5 differs by 359, which the remainder folds to -1.
  EXPECT_NEAR(std::remainder(Nodo("Smog").rotation()[1] - atmosfera, 360.0f), -0.8f, 1e-3f);
  EXPECT_EQ(Nodo("Terra").rotation()[0], 0);
  EXPECT_EQ(Nodo("Terra").rotation()[2], 0);
}

TEST_F(PianetaTest, AtFullToxicityTheAtmosphereReddensEveryFrameAndKeepsItsColour) {
  const platform::Color base = Atmosfera();
  Stato(99.9f, false, true, false);
  p.Frames(3);
  ExpectColor(Atmosfera(), base);

  // Two frames at 100 move each channel by 0.1 a frame; the ten below bring the total to twelve
  // steps, or 1.2.
  Stato(100, false, true, false);
  p.Frames(2);
  ExpectColor(Atmosfera(), {base.r + 0.2f, base.g - 0.2f, base.b - 0.2f, base.a});
  p.Frames(10);  // no clamping: the colour runs past the ends of its range
  ExpectColor(Atmosfera(), {base.r + 1.2f, base.g - 1.2f, base.b - 1.2f, base.a});

  const platform::Color raggiunto = Atmosfera();
  // Going back under 100 stops the reddening but does not undo it; only the Schiarimento call
  // below brings the first colour back.
  Stato(99, false, true, false);
  p.Frames(5);
  EXPECT_EQ(Nodo("Terra").material(), "Terra.deserto");
  ExpectColor(Atmosfera(), raggiunto);

  Smog::instance->Schiarimento(0, 0, 0, 0);
  ExpectColor(Atmosfera(), base);
}

// Blue is tested before the step is taken: it goes from b to b/2, 0 and -b/2, and the fourth call
// does nothing. Green therefore loses 0.1 three times.
TEST_F(PianetaTest, ScurimentoDarkensGreenAndBlueUntilBlueGoesBelowZero) {
  Smog& smog = *Smog::instance;
  const platform::Color base = Atmosfera();
  smog.Scurimento(0.5f, 0.1f, base.b / 2, 0.5f);
  ExpectColor(Atmosfera(), {base.r, base.g - 0.1f, base.b / 2, base.a});
  smog.Scurimento(0.5f, 0.1f, base.b / 2, 0.5f);  // blue reaches 0
  smog.Scurimento(0.5f, 0.1f, base.b / 2, 0.5f);  // 0 is not below 0: once more
  const platform::Color sotto = Atmosfera();
  EXPECT_LT(sotto.b, 0);
  EXPECT_NEAR(sotto.g, base.g - 0.3f, 1e-5f);
  smog.Scurimento(0.5f, 0.1f, base.b / 2, 0.5f);
  ExpectColor(Atmosfera(), sotto);
}

TEST_F(PianetaTest, TheClockSetsThePlanetStateOnTheGlobe) {
  // The button SetUp pressed to pause now lets the clock run, so the flags come from the resources
  // set below and not from Stato.
  p.Press("Eventi.PausaStart");
  Eventi& ev = *Eventi::instance;
  ev.aria = 50;
  ev.terra = 50;
  ev.acqua = 5;
  p.Frames(201);
  EXPECT_EQ(Nodo("Terra").material(), "Terra.materialeacqua");
}

}  // namespace
}  // namespace risveglio
