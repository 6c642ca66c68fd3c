// What the rules tell the music player: the music status, 0 normal, 1 tension, 2 game over; and
// the player's music switch, which the saved game keeps. The game scene's music (frontend/)
// answers through `instance`; with none, nothing plays and the save leaves the switch alone.
#pragma once

#include "platform/component.h"

namespace risveglio {

class Musica : public platform::Registered<Musica> {
 public:
  // The statuses, as the save keeps them.
  static constexpr int kNormale = 0, kTensione = 1, kGameOver = 2;

  virtual ~Musica() = default;

  virtual void PlayMusic(int status) = 0;
  // 1 music on, 0 off.
  virtual int Accesa() const = 0;
};

}  // namespace risveglio
