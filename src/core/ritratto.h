// What the rules ask of the character's portrait: whether it is a woman's, so that the texts
// agree with the player, and the draws that make its face, which the saved game keeps. The
// portrait (character/) answers through `instance`; with none, the texts are masculine and the
// save leaves the portrait's keys alone.
#pragma once

#include "platform/component.h"

namespace risveglio {

class Ritratto : public platform::Registered<Ritratto> {
 public:
  virtual ~Ritratto() = default;

  virtual bool Donna() const = 0;
  // Above 10 is a woman; a beard above 12 shows on a man; hair 1 to 25 picks the haircut.
  virtual int Sesso() const = 0;
  virtual int Capelli() const = 0;
  virtual int Barba() const = 0;
};

}  // namespace risveglio
