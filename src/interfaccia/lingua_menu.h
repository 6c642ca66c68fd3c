// LinguaMenu: writes the captions of the title screen in the chosen language, at the start of
// the title scene from the saved language and whenever the menu's language button is pressed.
#pragma once

#include <string_view>
#include <vector>

#include "interfaccia/didascalie.h"
#include "platform/component.h"

namespace risveglio {

class LinguaMenu : public platform::Component, public platform::Registered<LinguaMenu> {
 public:
  std::vector<Didascalia> didascalie;  // wired by the scene

  void Awake() override { Register(); }
  // Without a saved language the captions stay as the scene holds them.
  void Start() override;

  // A code other than "ITA" and "ENG" changes nothing.
  void Traduci(std::string_view lingua) { ScriviDidascalie(didascalie, lingua); }
};

}  // namespace risveglio
