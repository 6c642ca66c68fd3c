// Smog: the atmosphere around the globe. It drifts against the globe's turn and, once toxicity
// is at its maximum, reddens a little more on every frame.
#pragma once

#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class Smog : public platform::Component, public platform::Registered<Smog> {
 public:
  platform::Material* materiale = nullptr;
  platform::Body* rend = nullptr;  // the atmosphere layer
  platform::Color colorebase;      // as the scene started; Schiarimento restores it

  void Awake() override { Register(); }
  void Start() override;
  void Update() override;

  // The arguments keep the operations' shape for scene bindings: Schiarimento uses none of
  // them, Scurimento only verde and blu.
  void Schiarimento(float alpha, float verde, float blu, float rosso);
  void Scurimento(float alpha, float verde, float blu, float rosso);
};

}  // namespace risveglio
