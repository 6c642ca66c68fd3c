// BarraAltaScript: the top bar and the keeper of the game calendar.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/date.h"
#include "platform/widgets.h"

namespace risveglio {

class Eventi;

// The next-decision label: the phrase and the date, in the game's language.
std::string ProssimaDecisione(const Eventi& ev, platform::Date prossima);

class BarraAltaScript : public platform::Component, public platform::Registered<BarraAltaScript> {
 public:
  platform::Date dataAttuale{};
  platform::Label *data = nullptr, *soldi = nullptr, *status = nullptr;
  platform::Image *Teschio = nullptr, *StatusIndustrie = nullptr;
  static constexpr std::string_view IndustriaNo = "IndustriaNo", IndustriaMezzo = "IndustriaMezzo",
                                    IndustriaSi = "IndustriaSi";
  // How far the next-decision date is set from the day a decision is taken.
  static constexpr std::chrono::days kSettimana{7};

  void Awake() override { Register(); }
  void Start() override;
  void Update() override;
  void Describe(platform::Fields& fields) override;

  void AvanzamentoTempo();
  void Calendario();
  bool Datapiuvecchia() const;
  void CambioIndustria(int grado);

 private:
  float tossicitaMostrata_ = -1;  // no toxicity is ever -1: the first frame writes the text
  const platform::Label* soldiDa_ = nullptr;  // the label the money was last copied from
  unsigned soldiVisti_ = 0;                   // and how many changes of its text it had then
};

}  // namespace risveglio
