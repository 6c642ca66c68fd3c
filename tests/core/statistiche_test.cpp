// The statistic table: one row per statistic, and each row's slider is the stat panel's.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/partita_di_prova.h"
#include "core/statistiche.h"

namespace risveglio {
namespace {

// Going through the statistics by number checks that looking one up returns its own row, so a row
// out of place fails with its number.
TEST(Statistiche, EachStatisticHasOneRowAndEachSavedKeyOneStatistic) {
  std::set<std::string_view> chiavi;
  for (std::size_t n = 0; n < kQuanteStatistiche; ++n) {
    const Stat stat = Stat(n);
    EXPECT_EQ(StatisticaDi(stat).stat, stat) << "row of statistic " << n;
    EXPECT_TRUE(chiavi.insert(StatisticaDi(stat).chiave).second) << StatisticaDi(stat).chiave;
  }
}

TEST(Statistiche, TheSliderOfEachRowIsTheStatPanelSliderOfThatName) {
  prova::Partita g;
  g.Carica();
  for (const Statistica& statistica : kStatistiche) {
    // Some rows may have no slider, and a null member pointer must not be applied to the
    // GameManager.
    if (statistica.slider == nullptr) continue;
    SCOPED_TRACE(std::string(statistica.nomeSlider));
    platform::Slider* slider = GameManager::instance->*statistica.slider;
    // Addresses are compared, not values; the cast turns the node into the same base type as the
    // field first.
    EXPECT_EQ(slider, static_cast<platform::Slider*>(
                          &g.Nodo("GameManager." + std::string(statistica.nomeSlider))));
  }
}

}  // namespace
}  // namespace risveglio
