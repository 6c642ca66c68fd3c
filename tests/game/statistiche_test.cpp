// The statistic table in the game scene: each row's slider is the stat panel's.
#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "core/statistiche.h"
#include "support/partita_di_prova.h"

namespace risveglio {
namespace {

TEST(Statistiche, TheSliderOfEachRowIsTheStatPanelSliderOfThatName) {
  prova::Partita g;
  g.Carica();
  for (const Statistica& statistica : kStatistiche) {
    if (statistica.slider == nullptr) continue;
    SCOPED_TRACE(std::string(statistica.nomeSlider));
    platform::Slider* slider = GameManager::instance->*statistica.slider;
    EXPECT_EQ(slider, static_cast<platform::Slider*>(
                          &g.Nodo("GameManager." + std::string(statistica.nomeSlider))));
  }
}

}  // namespace
}  // namespace risveglio
