// The statistic table: one row per statistic.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/statistiche.h"

namespace risveglio {
namespace {

// Walks every statistic by number and checks that its lookup returns its own row, while a set
// refuses any saved key that an earlier row already used.
TEST(Statistiche, EachStatisticHasOneRowAndEachSavedKeyOneStatistic) {
  std::set<std::string_view> chiavi;
  for (std::size_t n = 0; n < kQuanteStatistiche; ++n) {
    const Stat stat = Stat(n);
    EXPECT_EQ(StatisticaDi(stat).stat, stat) << "row of statistic " << n;
    EXPECT_TRUE(chiavi.insert(StatisticaDi(stat).chiave).second) << StatisticaDi(stat).chiave;
  }
}

}  // namespace
}  // namespace risveglio
