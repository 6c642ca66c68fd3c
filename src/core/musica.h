// What the rules tell the music player: the music status, 0 normal, 1 tension, 2 game over. The
// game scene's music (frontend/) answers through `instance`; with none, nothing plays.
#pragma once

#include "platform/component.h"

namespace risveglio {

class Musica : public platform::Registered<Musica> {
 public:
  // The statuses, as the save keeps them.
  static constexpr int kNormale = 0, kTensione = 1, kGameOver = 2;

  virtual ~Musica() = default;

  virtual void PlayMusic(int status) = 0;
};

}  // namespace risveglio
