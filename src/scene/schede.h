// The side panels that slide in and out: the decisions panel, the character panel and a third
// panel with two buttons. Each flips its animation switch "Click", the buttons that must not be
// pressed while it is out, and the planet's place. A flip writes the negation of what it
// reads: there is no open or closed state anywhere else, so opening two panels brings the
// planet back to the middle.
#pragma once

#include "core/widget.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

// What every panel does; T names the panel for its own `instance`.
template <class T>
class Scheda : public platform::Component, public platform::Registered<T> {
 public:
  platform::Object* oggetto = nullptr;     // the panel itself
  platform::Animator* animator = nullptr;  // with the boolean "Click"

  void Awake() override { this->Register(); }
  void ApriChiudi();
  void AppariScompari() { Capovolgi(oggetto); }

 private:
  virtual void CapovolgiBottoni() = 0;
};

class SpostamentoSchedaDecisioni final : public Scheda<SpostamentoSchedaDecisioni> {
 public:
  platform::Object* btn_decisioni = nullptr;

 private:
  void CapovolgiBottoni() override { Capovolgi(btn_decisioni); }
};

class SpostamentoSchedaPersonaggio final : public Scheda<SpostamentoSchedaPersonaggio> {
 public:
  platform::Object* btn_decisioni = nullptr;

 private:
  void CapovolgiBottoni() override { Capovolgi(btn_decisioni); }
};

// Its two buttons flip each on its own: one shown and one hidden swap.
class SpostamentoSchede final : public Scheda<SpostamentoSchede> {
 public:
  platform::Object *btn1 = nullptr, *btn2 = nullptr;

 private:
  void CapovolgiBottoni() override {
    Capovolgi(btn1);
    Capovolgi(btn2);
  }
};

}  // namespace risveglio
