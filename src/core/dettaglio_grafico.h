// The detail level the cities are drawn at (0 low, 1 medium, 2 high), as the saved game keeps
// it. The cities (scene/) answer through `instance`; with none, the save leaves the key alone.
#pragma once

#include "platform/component.h"

namespace risveglio {

class DettaglioGrafico : public platform::Registered<DettaglioGrafico> {
 public:
  virtual ~DettaglioGrafico() = default;

  virtual int Dettaglio() const = 0;
};

}  // namespace risveglio
