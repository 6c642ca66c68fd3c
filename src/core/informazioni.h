// The info pop-up's own component: when its copy starts it shows the pop-up last requested.
// FInestraInfo: the two-panel message window.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class Informazioni : public platform::Component {
 public:
  Informazioni(platform::Label& testo, platform::Animator& animator)
      : testo_(testo), animator_(animator) {}
  void Start() override;

 private:
  platform::Label& testo_;
  platform::Animator& animator_;
};

class FInestraInfo : public platform::Component, public platform::Registered<FInestraInfo> {
 public:
  platform::Label *pos = nullptr, *neg = nullptr;
  platform::Object *posPanel = nullptr, *negPanel = nullptr;
  platform::Animator* animator = nullptr;

  void Awake() override { Register(); }
  void Informazioni(std::string_view messaggio, bool positivo);
};

}  // namespace risveglio
