// AudioManager: the game scene's music, which follows the music status the clock sends.
#pragma once

#include "platform/component.h"

namespace risveglio {

class AudioManager : public platform::Component, public platform::Registered<AudioManager> {
 public:
  void Awake() override { Register(); }
  void PlayMusic(int status);
};

}  // namespace risveglio
