// The two scenes bind the menu, guide and music controls, and loading one scene clears the
// other's instances.
#include <gtest/gtest.h>

#include "core/eventi.h"
#include "core/game_manager.h"
#include "frontend/audio_manager.h"
#include "frontend/audio_manager_intro.h"
#include "frontend/inizio_partita.h"
#include "game/partita_locale.h"
#include "interfaccia/lingua_menu.h"

namespace risveglio {
namespace {

// Loads the two scenes in turn within one PartitaLocale and checks what can be reached in each:
// controls by name, then components by their static instance pointers. Tests find components
// through those pointers, so one left over from the previous scene would make a component look
// present when its scene is gone. A new control is covered here only once its name is added to the
// table under its scene's index.
TEST(Scene, EachSceneBindsItsMenuControls) {
  const std::pair<int, std::vector<std::string_view>> scene[] = {
      {0,
       {"InizioPartita.Continua", "InizioPartita.NuovoGioco", "InizioPartita.AvanzamentoAMenu",
        "InizioPartita.NuovoGiocoFacile", "InizioPartita.NuovoGiocoDifficile",
        "InizioPartita.EsciDaSesso", "InizioPartita.EsciDaDifficolta", "InizioPartita.Lingua",
        "InizioPartita.Manuale", "InizioPartita.Exit", "Manuale.Chiudi",
        "AudioManagerIntro.Suono"}},
      {1,
       {"GameManager.Menu", "GameManager.GuidaPersonaggio", "GameManager.GuidaDecisioni",
        "GameManager.Exit", "AudioManager.AbilitaDisabilitaAudio"}},
  };
  PartitaLocale p;
  for (const auto& [indice, controlli] : scene) {
    p.Load(indice);
    for (std::string_view controllo : controlli)
      EXPECT_NE(p.scene()->FindControl(controllo, nullptr), nullptr) << controllo;
  }
}

TEST(Scene, LoadingASceneClearsTheOthersInstances) {
  PartitaLocale p;
  p.Load(0);
  EXPECT_NE(InizioPartita::instance, nullptr);
  EXPECT_NE(AudioManagerIntro::instance, nullptr);
  EXPECT_NE(LinguaMenu::instance, nullptr);
  EXPECT_EQ(Eventi::instance, nullptr);
  p.Load(1);
  EXPECT_EQ(InizioPartita::instance, nullptr);
  EXPECT_EQ(AudioManagerIntro::instance, nullptr);
  EXPECT_EQ(LinguaMenu::instance, nullptr);
  EXPECT_NE(Eventi::instance, nullptr);
  EXPECT_NE(AudioManager::instance, nullptr);
  // The return goes through the game's own button instead of Load, so that path is held to the
  // same clearing of instances.
  p.Press("GameManager.Menu");
  EXPECT_EQ(p.scene()->index(), 0);
  EXPECT_EQ(Eventi::instance, nullptr);
  EXPECT_EQ(GameManager::instance, nullptr);
  EXPECT_EQ(AudioManager::instance, nullptr);
  EXPECT_NE(InizioPartita::instance, nullptr);
}

}  // namespace
}  // namespace risveglio
