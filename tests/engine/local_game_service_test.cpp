/*
 * Checks that unlocks and the best score live in the store a LocalGameService is given, so a
 * second service over the same store reads them back. Results go in through ReportProgress and
 * ReportScore and come out through unlocked() and bestScore(). The lists of past reports belong to
 * the service object: a new service starts with none, and KeepHistory(false) keeps them empty. The
 * last test plays a real game to show that clearing its save does not reach these results.
 */
#include <gtest/gtest.h>

#include "engine/local_hosts.h"
#include "engine/memory_store.h"
#include "game/partita_locale.h"
#include "services/achievement_management.h"

namespace engine {
namespace {

// Counts saves, so a test can see when the service writes and not just what it holds; the entries
// themselves stay in MemoryStore.
class StoreContato : public MemoryStore {
 public:
  void Save() override { ++salvataggi; }
  int salvataggi = 0;
};

TEST(LocalGameServiceTest, KeepsUnlocksAndTheBestScoreInItsOwnStoreAcrossRuns) {
  StoreContato store;
  {
    LocalGameService service(store);
    service.ReportProgress("A", 100, nullptr);
    service.ReportProgress("B", 50, nullptr);  // progress, not an unlock
    service.ReportProgress("C", 100, nullptr);
    service.ReportScore(150, "board", nullptr);
    service.ReportScore(90, "board", nullptr);
  }
  LocalGameService again(store);
  EXPECT_EQ(again.unlocked(), (std::set<std::string>{"A", "C"}));
  EXPECT_EQ(again.bestScore(), 150);
  EXPECT_TRUE(again.reports().empty());
}

// A page left on an ended game is sent its score every frame: without a history, nothing grows.
TEST(LocalGameServiceTest, WithoutAHistoryKeepsOnlyTheUnlocksAndTheBestScore) {
  StoreContato store;
  LocalGameService service(store);
  service.KeepHistory(false);
  for (int frame = 0; frame < 1000; ++frame) {
    service.ReportProgress("A", 100, nullptr);
    service.ReportScore(150, "board", nullptr);
  }
  EXPECT_TRUE(service.reports().empty());
  EXPECT_TRUE(service.scores().empty());
  EXPECT_EQ(service.unlocked(), (std::set<std::string>{"A"}));
  EXPECT_EQ(service.bestScore(), 150);
}

TEST(LocalGameServiceTest, WritesOnlyWhatIsNew) {
  StoreContato store;
  LocalGameService service(store);
  service.ReportProgress("A", 100, nullptr);
  service.ReportScore(10, "board", nullptr);
  // Taken after the first two reports, so the test does not depend on how many saves those needed.
  const int salvataggi = store.salvataggi;
  service.ReportProgress("A", 100, nullptr);
  service.ReportScore(10, "board", nullptr);
  service.ReportScore(9, "board", nullptr);
  EXPECT_EQ(store.salvataggi, salvataggi);
  service.ReportScore(11, "board", nullptr);
  EXPECT_EQ(store.salvataggi, salvataggi + 1);
}

TEST(LocalGameServiceTest, ScoresBeyondThirtyTwoBitsComeBack) {
  MemoryStore store;
  LocalGameService(store).ReportScore(5'000'000'000, "board", nullptr);
  EXPECT_EQ(LocalGameService(store).bestScore(), 5'000'000'000);
}

// A new game clears the save, not what the game service was sent.
TEST(LocalGameServiceTest, ANewGameLeavesTheUnlocksAlone) {
  risveglio::PartitaLocale p;
  p.Load(1);
  risveglio::AchievementManagement::CheckAchievement("Novizio");
  p.store().DeleteAll();
  EXPECT_EQ(p.games().unlocked().size(), 1u);
  EXPECT_EQ(LocalGameService(p.serviceStore()).unlocked(), p.games().unlocked());
}

}  // namespace
}  // namespace engine
