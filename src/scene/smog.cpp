#include "scene/smog.h"

#include "core/eventi.h"

namespace risveglio {

namespace {
constexpr float kGiroPerFrame = -0.08f;  // degrees about the vertical axis, against the globe
constexpr float kArrossamento = 0.1f;    // per frame at full toxicity, never clamped
}  // namespace

void Smog::Start() {
  if (rend) {
    rend->SetActive(true);
    rend->Spin(0, kGiroPerFrame, 0);
  }
  if (materiale == nullptr) return;
  if (rend) rend->SetMaterial(materiale->name());
  colorebase = materiale->color();
}

// Rests until toxicity moves (the clock rouses it), unless it is at its maximum.
void Smog::Update() {
  if (materiale == nullptr || Eventi::instance == nullptr ||
      Eventi::instance->Toxic != Eventi::kToxicMassima) {
    Rest();
    return;
  }
  platform::Color colore = materiale->color();
  colore.r += kArrossamento;
  colore.g -= kArrossamento;
  colore.b -= kArrossamento;
  materiale->SetColor(colore);
}

void Smog::Schiarimento(float, float, float, float) {
  if (materiale) materiale->SetColor(colorebase);
}

// Once blue has gone below 0 the atmosphere is as dark as it gets.
void Smog::Scurimento(float, float verde, float blu, float) {
  if (materiale == nullptr) return;
  platform::Color colore = materiale->color();
  if (colore.b < 0) return;
  colore.g -= verde;
  colore.b -= blu;
  materiale->SetColor(colore);
}

}  // namespace risveglio
