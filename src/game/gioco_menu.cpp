#include "game/gioco_menu.h"

namespace risveglio {

using engine::Node;
using engine::NodeKind;

void CostruisciMenuGioco(engine::Scene& s, GameManager& gm, AudioManager& audio) {
  Node& personaggio = s.Add("GameManager.manualePersonaggio", NodeKind::kObject);
  personaggio.SetActive(false);
  gm.manualePersonaggio = &personaggio;
  Node& decisioni = s.Add("GameManager.manualeDecisioni", NodeKind::kObject);
  decisioni.SetActive(false);
  gm.manualeDecisioni = &decisioni;

  // The scene's track is the normal one; the clock sends a status only when it changes.
  engine::AudioNode& traccia = s.AddAudio("AudioManager.traccia");
  traccia.SetTrack(AudioManager::MusicaNormal);
  audio.traccia = &traccia;
  Node& bottone = s.Add("AudioManager.bottoneaudio", NodeKind::kButton);
  bottone.SetPicture(AudioManager::SiAudio);
  audio.bottoneaudio = &bottone;

  s.Bind("GameManager.Menu", [&gm](std::string_view) { gm.Menu(); });
  s.Bind("GameManager.GuidaPersonaggio", [&gm](std::string_view) { gm.GuidaPersonaggio(); });
  s.Bind("GameManager.GuidaDecisioni", [&gm](std::string_view) { gm.GuidaDecisioni(); });
  s.Bind("GameManager.Exit", [&gm](std::string_view) { gm.Exit(); });
  s.Bind("AudioManager.AbilitaDisabilitaAudio",
         [&audio](std::string_view) { audio.AbilitaDisabilitaAudio(); });
}

}  // namespace risveglio
