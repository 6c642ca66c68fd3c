// How the event block's draw opens what it drew: an event window by its code, or one of the
// empty days' windows. The catalogue (events/) answers; the scene wires it into Eventi, and
// with none wired the draw opens nothing.
#pragma once

#include <string_view>

namespace risveglio {

class Eventi;

class AperturaEventi {
 public:
  virtual void Apri(Eventi& ev, std::string_view codice) const = 0;
  virtual void ApriGiornoVuoto(Eventi& ev) const = 0;

 protected:
  ~AperturaEventi() = default;
};

}  // namespace risveglio
