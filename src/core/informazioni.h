// The info pop-up's own component: made with its copy, it keeps the request that made it and
// shows that request's text and colour when it starts, so that two pop-ups asked for in one frame
// each show their own.
// FInestraInfo: the two-panel message window.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class Informazioni : public platform::Component {
 public:
  Informazioni(platform::Label& testo, platform::Animator& animator);
  void Start() override;

 private:
  platform::Label& testo_;
  platform::Animator& animator_;
  std::string richiesta_;
  int tipo_ = 1;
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
