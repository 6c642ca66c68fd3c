// AudioManager: the game scene's music, which follows the music status the clock sends, and
// its on/off button. The switch reaches the save with the next Salvataggio.
#pragma once

#include <string_view>

#include "core/musica.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class AudioManager : public platform::Component,
                     public platform::Registered<AudioManager>,
                     public Musica {
 public:
  // The component's own registration; the rules reach it as their Musica.
  using Registered<AudioManager>::instance;

  platform::AudioSource* traccia = nullptr;
  platform::Image* bottoneaudio = nullptr;
  int RecordAudio = 1;  // 1 music on, 0 off

  static constexpr std::string_view MusicaNormal = "MusicaNormal",
                                    MusicaTensione = "MusicaTensione",
                                    MusicaGameOver = "MusicaGameOver";
  static constexpr std::string_view SiAudio = "SiAudio", NoAudio = "NoAudio";

  void Awake() override {
    Registered<AudioManager>::Register();
    Registered<Musica>::Register();
  }
  void Start() override;
  void Describe(platform::Fields& fields) override;

  // 0 normal, 1 tension, 2 game over.
  void PlayMusic(int status) override;
  int Accesa() const override { return RecordAudio; }
  void AbilitaDisabilitaAudio();
};

}  // namespace risveglio
