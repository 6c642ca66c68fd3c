// What the texts ask of the character's portrait: whether it is a woman's, so that the texts
// agree with the player. The portrait (character/) answers through `instance`; with none, the
// texts are masculine.
#pragma once

#include "platform/component.h"

namespace risveglio {

class Ritratto : public platform::Registered<Ritratto> {
 public:
  virtual ~Ritratto() = default;

  virtual bool Donna() const = 0;
};

}  // namespace risveglio
