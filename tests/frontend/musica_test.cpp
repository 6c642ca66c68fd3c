// Music: the game scene follows the music status with its switch, which is saved only with
// the game; the title menu has a switch of its own that is never saved.
#include <gtest/gtest.h>

#include "core/eventi.h"
#include "frontend/audio_manager.h"
#include "frontend/audio_manager_intro.h"
#include "game/partita_locale.h"
#include "game/titolo_menu.h"

namespace risveglio {
namespace {

class Musica : public ::testing::Test {
 protected:
  void Carica(int scena) {
    p.Load(scena);
    traccia =
        p.scene()->FindAudio(scena == 0 ? "AudioManagerIntro.traccia" : "AudioManager.traccia");
    bottone = p.scene()->FindNode(scena == 0 ? "AudioManagerIntro.bottoneaudio"
                                             : "AudioManager.bottoneaudio");
    ASSERT_NE(traccia, nullptr);
    ASSERT_NE(bottone, nullptr);
  }
  void Premi(std::string_view controllo) { ASSERT_TRUE(p.Press(controllo)) << controllo; }
  void Suona(std::string_view brano, bool acceso) {
    EXPECT_EQ(traccia->track(), brano);
    EXPECT_EQ(traccia->playing(), acceso);
    EXPECT_EQ(bottone->picture(), acceso ? "SiAudio" : "NoAudio");
  }
  // The planet block runs on the next frame.
  void BloccoPianeta() {
    Eventi::instance->ore3 = 200;
    p.Frames(1);
  }

  PartitaLocale p;
  const engine::AudioNode* traccia = nullptr;
  const engine::Node* bottone = nullptr;
};

TEST_F(Musica, TheSavedSwitchDecidesHowTheGameStarts) {
  const std::pair<int, bool> casi[] = {{1, true}, {0, false}, {7, false}};
  for (const auto& [salvato, acceso] : casi) {
    p.store().SetInt("AUDIOSINO", salvato);
    Carica(1);
    Suona("MusicaNormal", acceso);
    EXPECT_EQ(AudioManager::instance->RecordAudio, acceso ? 1 : 0);
  }
  p.store().DeleteAll();
  Carica(1);
  Suona("MusicaNormal", true);
}

TEST_F(Musica, WithTheMusicOffTheTrackIsOnlyChosen) {
  Carica(1);
  Eventi& ev = *Eventi::instance;
  ev.aria = ev.terra = 50;
  ev.acqua = 5;  // critical water
  Premi("AudioManager.AbilitaDisabilitaAudio");
  Suona("MusicaNormal", false);
  BloccoPianeta();
  Suona("MusicaTensione", false);
  Premi("AudioManager.AbilitaDisabilitaAudio");
  Suona("MusicaTensione", true);

  AudioManager::instance->PlayMusic(9);  // not a status: the track stays
  Suona("MusicaTensione", true);
  ev.acqua = 50;
  BloccoPianeta();
  Suona("MusicaNormal", true);

  ev.GameOver = true;
  p.Frames(3);
  Suona("MusicaGameOver", true);
  EXPECT_EQ(ev.MusicaStatus, 2);
}

TEST_F(Musica, TheSwitchReachesTheSaveOnlyWithTheNextSave) {
  Carica(1);
  Premi("AudioManager.AbilitaDisabilitaAudio");
  p.Frames(100);  // and the player quits before the next save
  EXPECT_FALSE(p.store().HasKey("AUDIOSINO"));
  Carica(1);
  Suona("MusicaNormal", true);

  Premi("AudioManager.AbilitaDisabilitaAudio");
  Premi("GameManager.Menu");
  EXPECT_EQ(p.store().GetInt("AUDIOSINO", 1), 0);
}

TEST_F(Musica, TheTitleSwitchLastsWhileTheMenuIsShown) {
  p.store().SetInt("AUDIOSINO", 0);
  p.store().SetString("LINGUA", "ITA");
  Carica(0);
  Suona("MusicaMenu", false);
  Premi("AudioManagerIntro.Suono");
  Suona("MusicaMenu", true);
  Premi("AudioManagerIntro.Suono");
  Suona("MusicaMenu", false);
  EXPECT_EQ(p.store().GetInt("AUDIOSINO", 1), 0);

  // A new game clears the store: its music starts on.
  p.Press("InizioPartita.NuovoGioco");
  p.Press("InizioPartita.AvanzamentoAMenu", "5");
  p.Press("InizioPartita.NuovoGiocoFacile");
  p.Frames(int(kDurataIntro) + 2);
  ASSERT_EQ(p.scene()->index(), 1);
  traccia = p.scene()->FindAudio("AudioManager.traccia");
  bottone = p.scene()->FindNode("AudioManager.bottoneaudio");
  Suona("MusicaNormal", true);
}

}  // namespace
}  // namespace risveglio
