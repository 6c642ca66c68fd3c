/*
 * Checks what reaches the game service when AchievementManagement reports an achievement, sends a
 * score or opens a screen, and that the table of entries, the built-in settings and the page's
 * words agree. The fixture loads a scene, the tests act through AchievementManagement or press its
 * controls, and servizio() shows what arrived. Being signed in matters for scores and the
 * leaderboard screen, but not for achievement reports or the achievements screen. The plain
 * AchievementsTest cases need no scene and work on the settings and tables alone.
 */
#include "services/achievement_management.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/eventi.h"
#include "game/partita_locale.h"
#include "services/impostazioni.h"
#include "services/tabella_achievements.h"

namespace risveglio {
namespace {

// GoogleTest builds a new fixture, and so a new `p`, for each test; that is why the tests can
// expect exact counts of reports and requests.
class AchievementManagementTest : public ::testing::Test {
 protected:
  void SetUp() override { p.Load(1); }
  const Achievements& impostazioni() { return AchievementManagement::instance->achievements(); }
  engine::LocalGameService& servizio() { return p.games(); }

  PartitaLocale p;
};

// Loading the scene must be enough to activate the service, yet must not ask the player to sign
// in.
TEST_F(AchievementManagementTest, TheSceneActivatesTheServiceWithoutSigningIn) {
  EXPECT_TRUE(servizio().activated());
  EXPECT_EQ(servizio().signInRequests(), 0);
}

// Every entry has its own identifier in the settings that ship with the game.
TEST(AchievementsTest, TheBuiltInSettingsNameEveryEntryOnce) {
  const Achievements achievements = Achievements::FromSettings(distribuzione::kAchievements);
  std::set<std::string_view> chiavi, identificativi;
  for (const VoceAchievement& voce : kAchievements) {
    chiavi.insert(voce.chiave);
    // Identificativo hands back the constant itself when no setting exists, so a differing result
    // proves that the entry has one.
    EXPECT_NE(achievements.Identificativo(voce.costante), voce.costante) << voce.costante;
    identificativi.insert(achievements.Identificativo(voce.costante));
  }
  EXPECT_NE(achievements.Identificativo(kLeaderboard), kLeaderboard);
  identificativi.insert(achievements.Identificativo(kLeaderboard));
  // Sets drop duplicates, so a shared key or identifier would make them smaller. The 30 entries
  // and the leaderboard make 31 identifiers.
  EXPECT_EQ(chiavi.size(), 30u);
  EXPECT_EQ(identificativi.size(), 31u);
}

// The page names every entry, and no other, in its words (src/text/data/pagina): a row is
// KEY<TAB>ITALIAN<TAB>ENGLISH, the key the entry's constant.
TEST(AchievementsTest, ThePageNamesEveryEntryAndNoOther) {
  // Comparing whole sets catches both an entry the page lacks and a row without an entry. Only the
  // text before the first tab counts, and lines that do not start with "achievement_" are skipped.
  std::set<std::string> costanti, nominate;
  for (const VoceAchievement& voce : kAchievements) costanti.emplace(voce.costante);
  for (const auto& file : std::filesystem::directory_iterator(RISVEGLIO_PAGE_WORDS_DIR)) {
    std::ifstream righe(file.path());
    for (std::string riga; std::getline(righe, riga);)
      if (riga.starts_with("achievement_")) nominate.insert(riga.substr(0, riga.find('\t')));
  }
  EXPECT_EQ(nominate, costanti);
}

// The third lookup has no row in the settings, so it must fall back to the constant it was given.
TEST(AchievementsTest, AnEntryWithoutASettingKeepsItsName) {
  constexpr Impostazione kRighe[] = {{"achievement_il_novizio", "CgkI01"},
                                     {"achievement_un_anno_di_salvezza", "CgkI02"}};
  const Achievements achievements = Achievements::FromSettings(Impostazioni(kRighe));
  EXPECT_EQ(achievements.Identificativo("achievement_il_novizio"), "CgkI01");
  EXPECT_EQ(achievements.Identificativo("achievement_un_anno_di_salvezza"), "CgkI02");
  EXPECT_EQ(achievements.Identificativo("achievement_terra_arida"), "achievement_terra_arida");
}

// Walks the whole table: after each key the newest report must carry that entry's identifier at
// full progress. The totals of 30 then show that no key reported twice and that no two keys
// unlocked the same entry.
TEST_F(AchievementManagementTest, EveryKeyUnlocksItsOwnEntryInOneStep) {
  for (const VoceAchievement& voce : kAchievements) {
    SCOPED_TRACE(voce.chiave);
    AchievementManagement::CheckAchievement(voce.chiave);
    ASSERT_FALSE(servizio().reports().empty());
    EXPECT_EQ(servizio().reports().back().id, impostazioni().Identificativo(voce.costante));
    EXPECT_EQ(servizio().reports().back().progress, 100.0);
  }
  EXPECT_EQ(servizio().reports().size(), 30u);
  EXPECT_EQ(servizio().unlocked().size(), 30u);
}

struct Chiave {
  const char* chiave;
  const char* costante;  // null: nothing is reported
};

TEST_F(AchievementManagementTest, KeysMatchLetterForLetter) {
  // "Novizio" is a real key, so "novizio" and "Novizio " show that neither case nor a trailing
  // space is forgiven. A constant is not a key by itself: "achievement_il_novizio" reports
  // nothing, while "achievement_the_illuminated_road" happens to be a key and leads to a different
  // constant.
  const Chiave casi[] = {
      {"Loose", "achievement_il_demone_della_natura"},
      {"achievement_the_illuminated_road", "achievement_la_strada_illuminata"},
      {"il milione verde", "achievement_il_milione_verde"},
      {"novizio", nullptr},
      {"Lose", nullptr},
      {"Novizio ", nullptr},
      {"achievement_il_novizio", nullptr},
      {"", nullptr},
  };
  for (const Chiave& caso : casi) {
    SCOPED_TRACE(caso.chiave);
    // The reports pile up over the loop, so each case is judged by growth: one more for a known
    // key, none for an unknown one.
    const std::size_t prima = servizio().reports().size();
    AchievementManagement::CheckAchievement(caso.chiave);
    if (caso.costante == nullptr) {
      EXPECT_EQ(servizio().reports().size(), prima);
    } else {
      ASSERT_EQ(servizio().reports().size(), prima + 1);
      EXPECT_EQ(servizio().reports().back().id, impostazioni().Identificativo(caso.costante));
    }
  }
}

// Reports go out whether or not the player is signed in: the service decides what to do.
TEST_F(AchievementManagementTest, AchievementsAreReportedWhileSignedOut) {
  AchievementManagement::CheckAchievement("Novizio");
  EXPECT_EQ(servizio().reports().size(), 1u);
  EXPECT_EQ(servizio().signInRequests(), 0);
}

TEST_F(AchievementManagementTest, AScoreWhileSignedOutAsksForASignInInstead) {
  // With sign-in refused, each score asks again: two calls make two requests and send nothing.
  servizio().SetAcceptSignIn(false);
  AchievementManagement::AddScore(150);
  AchievementManagement::AddScore(150);
  EXPECT_EQ(servizio().signInRequests(), 2);
  EXPECT_TRUE(servizio().scores().empty());

  servizio().SetAcceptSignIn(true);
  AchievementManagement::AddScore(150);  // signs in, and still sends nothing this time
  EXPECT_TRUE(servizio().scores().empty());
  // The player is signed in now, so the score goes out, and 0 counts as a score. A list holding
  // only 0 also proves that none of the three earlier 150s was kept for later.
  AchievementManagement::AddScore(0);
  EXPECT_EQ(servizio().scores(), std::vector<std::int64_t>{0});
  EXPECT_EQ(servizio().leaderboard(), impostazioni().Identificativo(kLeaderboard));
}

TEST_F(AchievementManagementTest, TheLeaderboardScreenNeedsASignInTheAchievementsScreenDoesNot) {
  // The refused sign-in leaves the leaderboard closed after one request. The achievements screen
  // then opens and the count stays at 1, so it did not ask.
  servizio().SetAcceptSignIn(false);
  ASSERT_TRUE(p.Press("AchievementManagement.ShowLeaderBoard"));
  EXPECT_EQ(servizio().leaderboardScreens(), 0);
  EXPECT_EQ(servizio().signInRequests(), 1);
  ASSERT_TRUE(p.Press("AchievementManagement.ShowAchievement"));
  EXPECT_EQ(servizio().achievementScreens(), 1);
  EXPECT_EQ(servizio().signInRequests(), 1);

  servizio().SetAcceptSignIn(true);
  // Signing in beforehand lets the same press that failed above open the screen.
  AchievementManagement::instance->Login();
  ASSERT_TRUE(p.Press("AchievementManagement.ShowLeaderBoard"));
  EXPECT_EQ(servizio().leaderboardScreens(), 1);
}

// The days played reach the leaderboard on every frame of the end-of-game menu.
TEST_F(AchievementManagementTest, ALostGameSendsTheDaysPlayed) {
  // Without this login the first score would only ask for a sign-in and be lost, and the list
  // below would come out shorter.
  AchievementManagement::instance->Login();
  Eventi& ev = *Eventi::instance;
  ev.GiornoDiGioco = 42;
  ev.GameOver = true;
  // Three frames send the same 42 three times; the best score stays 42, so the repeats do not add
  // up.
  p.Frames(3);
  EXPECT_EQ(servizio().scores(), (std::vector<std::int64_t>{42, 42, 42}));
  EXPECT_EQ(servizio().bestScore(), 42);
}

}  // namespace
}  // namespace risveglio
