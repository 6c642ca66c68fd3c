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
  // Toxicity as the frame starts, told by the clock: its text is rewritten only when it moved.
  void MostraTossicita(float toxic) {
    if (toxic != tossicitaMostrata_) [[unlikely]]
      ScriviTossicita(toxic);
  }

 private:
  void ScriviTossicita(float toxic);

  float tossicitaMostrata_ = -1;  // no toxicity is ever -1: the first frame writes the text
  const platform::Label* denaro_ = nullptr;  // the stat panel's money, which the bar mirrors
};

}  // namespace risveglio
