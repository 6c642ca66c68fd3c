// GameManager: the stat panel (a slider per statistic, the money label), the saved game, the
// trait slots and badges of the character panel, and the menu and guide buttons.
//
// Index of the operations, by file:
//   core/pannello.cpp        the stat panel
//   core/salvataggio.cpp     Salvataggio (table: core/partita_salvata.cpp; the load of the
//                            world state is Eventi's start)
//   core/pannello_tratti.cpp TrattoAcquisito, TogliTratto, EventoRappresentato
//   frontend/menu_gioco.cpp  Menu, GuidaPersonaggio, GuidaDecisioni, Exit
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class GameManager : public platform::Component, public platform::Registered<GameManager> {
 public:
  // Stat panel.
  platform::Slider *aria = nullptr, *acqua = nullptr, *terra = nullptr, *compinq = nullptr,
                   *comppol = nullptr, *followers = nullptr, *fazioni = nullptr, *sponsor = nullptr,
                   *bolla = nullptr, *industrialeEnergetico = nullptr;
  platform::Label* denaro = nullptr;
  platform::Label* prossimadecisione = nullptr;

  // Character panel: thirteen trait slots, the free slots in ascending order, the badges.
  std::array<platform::Image*, 13> tratti = {};
  std::vector<int> ListaPos = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  int oratore = 0, influencer = 0, sopravvissuto = 0, complottista = 0, venduto = 0, meme = 0,
      spendaccione = 0, beone = 0, corruzione = 0, vandalo = 0, amico = 0, marchiato = 0,
      politicante = 0;
  platform::Object *Movimento = nullptr, *Governo = nullptr;

  // The two guide panels.
  platform::Object *manualePersonaggio = nullptr, *manualeDecisioni = nullptr;

  void Awake() override { Register(); }
  void Describe(platform::Fields& fields) override;

  // Writes the money as plain decimal text.
  void MostraDenaro(float valore);

  void Salvataggio();

  void TrattoAcquisito(std::string_view tratto);
  void TogliTratto(std::string_view tratto);
  void EventoRappresentato(std::string_view evento);

  // Saves, then goes back to the title menu.
  void Menu();
  void GuidaPersonaggio();
  void GuidaDecisioni();
  // Quits at once, without saving.
  void Exit();
};

}  // namespace risveglio
