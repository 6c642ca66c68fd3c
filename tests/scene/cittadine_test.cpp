/*
 * Checks how the detail level decides what is shown of the cities, and when the industries' smoke
 * turns white. The level comes from the saved setting at load or from the slider, and the cities,
 * the industries, the caption, the slider and the stored integer must all agree on it. The smoke
 * is whitened by a direct call, by a switch looked at on every frame, or by the clock once it
 * runs.
 */
#include "scene/cittadine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/eventi.h"
#include "game/partita_locale.h"

namespace risveglio {
namespace {

constexpr platform::Color kBianco = platform::colors::kWhite;

class CittadineTest : public ::testing::Test {
 protected:
  // Leaves the clock paused after loading. A saved level is applied at start, so a test must put
  // it in the store before this call.
  void Carica() {
    p.Load(1);
    p.Press("Eventi.PausaStart");
  }
  engine::Node& Nodo(std::string_view nome) {
    engine::Node* nodo = p.scene()->FindNode(nome);
    if (nodo == nullptr) throw std::runtime_error("no widget " + std::string(nome));
    return *nodo;
  }
  struct Vista {
    bool citta, industrie;
    std::string didascalia;
    float slider;
    int livello;
    friend bool operator==(const Vista&, const Vista&) = default;
  };
  // Gathers every sign of the level into one value, so a single comparison also catches a sign
  // that did not move with the others.
  Vista Guarda() {
    return {Nodo("Cittadine").active(), Nodo("Cittadine.IndustrieObject").visible(),
            Nodo("Cittadine.dettagli").text(), Nodo("Cittadine.dettaglio").value(),
            Cittadine::instance->IntDettaglio};
  }
  void Scorri(float valore) { (*p.scene()->FindSlider("Cittadine.dettaglio"))(valore); }
  bool FumoBianco() {
    for (int n = 1; n <= 4; ++n)
      if (!(Nodo("Cittadine.industria" + std::to_string(n)).particleColor() == kBianco))
        return false;
    return true;
  }

  PartitaLocale p;
};

TEST_F(CittadineTest, AFirstStartUsesTheScenesLevel) {
  Carica();
  EXPECT_EQ(Guarda(), (Vista{true, true, "Dettagli alti", 2, 2}));
}

TEST_F(CittadineTest, TheSavedLevelIsAppliedAtStart) {
  const Vista attese[] = {
      {false, false, "Dettagli bassi", 0, 0},
      {true, false, "Dettagli medi", 1, 1},
      {true, true, "Dettagli alti", 2, 2},
  };
  for (int livello = 0; livello < 3; ++livello) {
    SCOPED_TRACE(livello);
    p.store().SetInt("DettaglioGrafico", livello);
    Carica();
    EXPECT_EQ(Guarda(), attese[livello]);
  }
}

TEST_F(CittadineTest, TheSliderMovesByWholeLevelsAndBackToHighShowsTheIndustries) {
  Carica();
  Scorri(0);
  EXPECT_EQ(Guarda(), (Vista{false, false, "Dettagli bassi", 0, 0}));
  Scorri(2);
  EXPECT_EQ(Guarda(), (Vista{true, true, "Dettagli alti", 2, 2}));
  // 1.2 settles on level 1, and the slider itself ends at 1 rather than staying where it was
  // dragged.
  Scorri(1.2f);
  EXPECT_EQ(Guarda(), (Vista{true, false, "Dettagli medi", 1, 1}));
}

TEST_F(CittadineTest, ALevelOutsideZeroToTwoChangesNothing) {
  p.store().SetInt("DettaglioGrafico", 1);
  Carica();
  const Vista prima = Guarda();
  for (int livello : {3, -1}) {
    Cittadine::instance->MostraCitta(livello);
    EXPECT_EQ(Guarda(), prima) << livello;
  }
}

TEST_F(CittadineTest, PulisciPianetaWhitensTheSmokeOnceAndForAll) {
  Carica();
  EXPECT_FALSE(FumoBianco());
  Cittadine::instance->PulisciPianeta();
  EXPECT_TRUE(FumoBianco());
  Cittadine::instance->PulisciPianeta();
  EXPECT_TRUE(FumoBianco());
}

// The editor switch whitens on every frame, but not while the cities are switched off.
TEST_F(CittadineTest, TheWhiteningSwitchWaitsWhileTheCitiesAreOff) {
  p.store().SetInt("DettaglioGrafico", 0);
  Carica();
  Cittadine::instance->industrie = true;
  p.Frames(5);
  EXPECT_FALSE(FumoBianco());
  // Level 1 switches the cities on but keeps the industries hidden; their smoke is whitened all
  // the same.
  Scorri(1);
  p.Frames(1);
  EXPECT_TRUE(FumoBianco());
}

TEST_F(CittadineTest, ARenewableIndustryClearsTheSmokeAtTheClocksCheck) {
  Carica();
  // This second press lets the clock run again. With the value at 60, the smoke is unchanged after
  // 300 frames and white after the 301st.
  p.Press("Eventi.PausaStart");
  Eventi::instance->industrieEnergia = 60;
  p.Frames(300);
  EXPECT_FALSE(FumoBianco());
  p.Frames(1);
  EXPECT_TRUE(FumoBianco());
}

}  // namespace
}  // namespace risveglio
