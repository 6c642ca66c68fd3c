// AudioManagerIntro: the title menu's music and its on/off button. Its switch is never saved:
// it lasts while the title menu is shown.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class AudioManagerIntro : public platform::Component,
                          public platform::Registered<AudioManagerIntro> {
 public:
  platform::AudioSource* traccia = nullptr;  // carries the menu track
  platform::Image* bottoneaudio = nullptr;
  int RecordAudio = 1;

  static constexpr std::string_view MusicaMenu = "MusicaMenu";
  static constexpr std::string_view SiAudio = "SiAudio", NoAudio = "NoAudio";

  void Awake() override { Register(); }
  void Start() override;
  void Describe(platform::Fields& fields) override;

  void Suono();
};

}  // namespace risveglio
