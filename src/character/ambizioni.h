// SchedaAmbizioni: the ambitions panel, opened over the character panel, with its two options
// (influencer, politician) and the button that shows the traits panel. An ambition is taken at
// most once, by Eventi::Decisione with "AMINF" or "AMPOL", and then holds for the whole game.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class Eventi;

class SchedaAmbizioni : public platform::Component, public platform::Registered<SchedaAmbizioni> {
 public:
  // The ambitions panel itself. It lies on the character panel, so it always opens where that
  // panel is.
  platform::Object* oggetto = nullptr;
  platform::Object* PannelloTratti = nullptr;
  platform::Object *ambizionepolitico = nullptr, *ambizioneinfluencer = nullptr;

  void Awake() override { Register(); }

  void AppariScompari();
  void TrattiVisibili();
  // 1 hides the political option, 2 the influencer one; any other value does nothing.
  void Scelta(int ambizione);
};

// The ambition branch of Decisione for "AMINF" or "AMPOL", within its pause toggles: refused
// when already taken or without the trait it needs; otherwise the ambition is taken for good.
void PrendiAmbizione(Eventi& ev, std::string_view codice);

}  // namespace risveglio
