#include "game/gioco_menu.h"

#include "game/pezzi_scena.h"

namespace risveglio {

void CostruisciMenuGioco(engine::Scene& s, GameManager& gm, AudioManager& audio) {
  gm.manualePersonaggio = &Nascosto(s, "GameManager.manualePersonaggio", engine::NodeKind::kObject);
  gm.manualeDecisioni = &Nascosto(s, "GameManager.manualeDecisioni", engine::NodeKind::kObject);

  // The scene's track is the normal one; the clock sends a status only when it changes.
  CostruisciMusica(s, audio, "AudioManager", AudioManager::MusicaNormal);

  s.Bind("GameManager.Menu", [&gm](std::string_view) { gm.Menu(); });
  s.Bind("GameManager.GuidaPersonaggio", [&gm](std::string_view) { gm.GuidaPersonaggio(); });
  s.Bind("GameManager.GuidaDecisioni", [&gm](std::string_view) { gm.GuidaDecisioni(); });
  s.Bind("GameManager.Exit", [&gm](std::string_view) { gm.Exit(); });
  s.Bind("AudioManager.AbilitaDisabilitaAudio",
         [&audio](std::string_view) { audio.AbilitaDisabilitaAudio(); });
}

}  // namespace risveglio
