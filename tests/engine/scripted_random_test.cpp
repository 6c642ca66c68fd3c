// The scripted random source: forced results first, then a seeded generator that is the same
// everywhere and gives every value of a range the same chance.
#include "engine/scripted_random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/local_hosts.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Draws a number of rolls in a row; the upper end is left out, so 1 and 10 give 1 to 9.
std::vector<int> Tiri(ScriptedRandom& random, int quanti, int da, int a) {
  std::vector<int> tiri;
  tiri.reserve(std::size_t(quanti));
  for (int i = 0; i < quanti; ++i) tiri.push_back(random.Range(da, a));
  return tiri;
}

TEST(ScriptedRandom, ForcedResultsComeFirstInOrderAndThenTheSeededOnes) {
  MemoryLog log, altro;
  // The second source has the same seed and nothing forced, so it tells what the first should give
  // once its queue is empty.
  ScriptedRandom random(log, 5), seminato(altro, 5);
  random.Force(3);
  random.Force(1);
  random.Force(9);
  EXPECT_THAT(Tiri(random, 3, 1, 10), ElementsAre(3, 1, 9));
  // Equal from the first seeded draw on: the three forced results used up nothing of the
  // generator.
  EXPECT_EQ(Tiri(random, 20, 1, 10), Tiri(seminato, 20, 1, 10));
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(ScriptedRandom, AForcedResultOutsideTheDrawsRangeIsRefusedThereAndLogged) {
  MemoryLog log, altro;
  ScriptedRandom random(log, 5), seminato(altro, 5);
  random.Force(59);
  random.Force(0);
  random.Force(58);
  // A refused result is still taken off the queue, and that draw uses the seeded source instead.
  // So 59 and 0 cost two seeded draws and the third gets 58, the highest value allowed.
  EXPECT_EQ(random.Range(1, 59), seminato.Range(1, 59));
  EXPECT_EQ(random.Range(1, 59), seminato.Range(1, 59));
  EXPECT_EQ(random.Range(1, 59), 58);
  EXPECT_THAT(log.Take(),
              ElementsAre("error: forced roll 59 is outside 1..58; the seeded source was used",
                          "error: forced roll 0 is outside 1..58; the seeded source was used"));
}

TEST(ScriptedRandom, AnEmptyRangeGivesItsStartAndLeavesTheForcedResultsQueued) {
  MemoryLog log;
  ScriptedRandom random(log);
  random.Force(4);
  EXPECT_EQ(random.Range(7, 7), 7);
  // An end below the start counts as empty too. Had either of these draws taken the forced 4, the
  // last line would not get it.
  EXPECT_EQ(random.Range(7, 3), 7);
  EXPECT_EQ(random.Range(1, 10), 4);
}

TEST(ScriptedRandom, TheSameSeedGivesTheSameNumbersAndReseedingStartsOver) {
  MemoryLog log;
  ScriptedRandom a(log, 42), b(log, 42), c(log, 43);
  const std::vector<int> primi = Tiri(a, 200, 0, 1000);
  EXPECT_EQ(primi, Tiri(b, 200, 0, 1000));
  EXPECT_NE(primi, Tiri(c, 200, 0, 1000));
  a.Seed(42);
  EXPECT_EQ(Tiri(a, 200, 0, 1000), primi);
}

TEST(ScriptedRandom, EveryRollOfTheDrawIsAboutEquallyLikely) {
  MemoryLog log;
  ScriptedRandom random(log, 2026);
  constexpr int kValori = 58, kPerValore = 2000;
  // Indexed by the roll itself, 1 to 58; the checks on each roll come before it is used as an
  // index.
  std::vector<int> conti(kValori + 2, 0);
  for (int i = 0; i < kValori * kPerValore; ++i) {
    const int tiro = random.Range(1, kValori + 1);
    ASSERT_GE(tiro, 1);
    ASSERT_LE(tiro, kValori);
    ++conti[tiro];
  }
  double chi2 = 0;
  for (int v = 1; v <= kValori; ++v) {
    const double scarto = conti[v] - kPerValore;
    // The squared distance from the expected 2000, over 2000: a value seen 2100 times adds 10000 /
    // 2000 = 5.
    chi2 += scarto * scarto / kPerValore;
  }
  // 57 degrees of freedom: 100 is far beyond the 99.9th percentile (about 95).
  EXPECT_LT(chi2, 100);
  EXPECT_GT(chi2, 20);  // and far below the 0.1th: not suspiciously even either
}

TEST(ScriptedRandom, WideRangesStayInside) {
  MemoryLog log;
  ScriptedRandom random(log, 9);
  for (int i = 0; i < 1000; ++i) {
    // This range is wider than an int can hold, so its width cannot be worked out in signed
    // arithmetic without overflow.
    const int tiro = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(tiro, INT_MAX);
    ASSERT_GE(random.Range(-3, -1), -3);
  }
}

// The save keeps the state, so a game continued from it draws what it would have drawn.
TEST(ScriptedRandom, ARestoredStateDrawsOnAsTheSourceItWasTakenFrom) {
  MemoryLog log;
  ScriptedRandom random(log, 8), copia(log, 123);
  Tiri(random, 7, 0, 1000);
  ASSERT_TRUE(copia.Restore(random.State()));
  EXPECT_EQ(Tiri(copia, 50, 0, 1000), Tiri(random, 50, 0, 1000));

  const std::string buono = random.State();
  for (const std::string& guasto :
       {std::string(), buono.substr(0, 40), buono + " ", buono + " 1", " " + buono,
        std::string("0000000000000000 0 0 0"), std::string("1 2 3 x"), std::string("1  2 3 4"),
        std::string("1 2 3 10000000000000000")}) {
    EXPECT_FALSE(copia.Restore(guasto)) << guasto;
  }
  EXPECT_EQ(Tiri(copia, 5, 0, 1000), Tiri(random, 5, 0, 1000));  // unchanged by what it refused
}

// A new game's draws follow from its seed alone: the given seed while nothing was drawn, else
// one drawn from the source.
TEST(ScriptedRandom, ANewGameStartsFromASeedThatReplaysItsDraws) {
  MemoryLog log;
  ScriptedRandom random(log, 42), altra(log, 0);
  EXPECT_EQ(random.NewGame(), 42U);
  const std::vector<int> prima = Tiri(random, 10, 0, 100);
  const std::uint64_t seme = random.NewGame();
  EXPECT_NE(seme, 42U);
  EXPECT_LT(seme, 1ULL << 53);  // a JavaScript number holds it
  altra.Seed(seme);
  EXPECT_EQ(Tiri(altra, 10, 0, 100), Tiri(random, 10, 0, 100));
  EXPECT_NE(Tiri(altra, 10, 0, 100), prima);
}

}  // namespace
}  // namespace engine
