// Cittadine: the cities on the planet and, at the highest detail, the smoking industries. The
// player picks the detail level; the smoke turns white once the industry is renewable.
#pragma once

#include "core/dettaglio_grafico.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class Cittadine : public platform::Component,
                  public platform::Registered<Cittadine>,
                  public DettaglioGrafico {
 public:
  // The component's own registration; the saved game reads it as its DettaglioGrafico.
  using Registered<Cittadine>::instance;

  int IntDettaglio = 0;                 // 0 low, 1 medium, 2 high; the scene sets its own
  platform::Object* oggetto = nullptr;  // the cities, this component's own object
  platform::Slider* dettaglio = nullptr;
  platform::Label* dettagli = nullptr;
  platform::Object* IndustrieObject = nullptr;
  platform::Body *industria1 = nullptr, *industria2 = nullptr, *industria3 = nullptr,
                 *industria4 = nullptr;  // the smoke of the four industries
  bool industrie = false;  // whitens the smoke on every frame; nothing in the game sets it

  void Awake() override {
    Registered<Cittadine>::Register();
    Registered<DettaglioGrafico>::Register();
  }
  void Start() override;
  void Update() override;
  void Describe(platform::Fields& fields) override;
  void FieldsWritten() override { Rouse(); }
  int Dettaglio() const override { return IntDettaglio; }

  // Applies a detail level; any value but 0, 1 and 2 changes nothing.
  void MostraCitta(int livelloDettagli);
  // New smoke of the four industries is white; what is in the air keeps its colour.
  void PulisciPianeta();
};

}  // namespace risveglio
