// Terra: the turning globe. Its surface material shows the planet's state: the clock sets the
// three state flags, and toxicity at its maximum destroys the planet. It looks again when the
// flags or toxicity change, and rests in between.
#pragma once

#include "core/vista_pianeta.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class Terra : public platform::Component, public platform::Registered<Terra>, public VistaPianeta {
 public:
  // The component's own registration; the rules reach the planet group through it, as their
  // VistaPianeta.
  using Registered<Terra>::instance;

  platform::Body* rend = nullptr;  // the globe
  platform::Material *materiale = nullptr, *materialeacqua = nullptr, *deserto = nullptr,
                     *fiamme = nullptr, *Armageddon = nullptr;
  // Set by the clock, at most one at a time.
  bool acquaputrida = false, desert = false, serra = false;

  void Awake() override {
    Registered<Terra>::Register();
    Registered<VistaPianeta>::Register();
  }
  void Start() override;
  void Update() override;
  void Describe(platform::Fields& fields) override;
  void FieldsWritten() override { Rouse(); }

  void MostraPianeta(AspettoPianeta aspetto) override;
  // Rouses the globe and its atmosphere.
  void TossicitaPerIlPianeta() override;
  // The cities' smoke, on the cities.
  void PulisciPianeta() override;

  void Distruzione();
  void Desertico();
  void SerraEffect();
  // Puts the putrid water on the globe; the colour is the material's own.
  void scurimento(float rosso, float verde, float blu);

 private:
  void Metti(const platform::Material* materia);

  const platform::Material* mostrato_ = nullptr;  // the material the globe shows
};

}  // namespace risveglio
