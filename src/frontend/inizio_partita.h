// InizioPartita: the title menu. Continue the saved game, begin a new one (sex, then
// difficulty, then the intro), switch the menu language, read the guide, quit.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace risveglio {

class InizioPartita : public platform::Component, public platform::Registered<InizioPartita> {
 public:
  int l = 0;  // the menu language: 0 Italian, 1 English
  int sessualita = 0;

  platform::Object *manuale = nullptr, *caricamento = nullptr, *btn_Continua = nullptr,
                   *Sesso = nullptr, *difficolta = nullptr, *Intro = nullptr, *Sfondo = nullptr;
  platform::Animator* IntroAnimator = nullptr;  // the animator on Intro
  platform::Label* Versione = nullptr;
  platform::Image* bottoneLingua = nullptr;
  static constexpr std::string_view ItaEng = "ItaEng", EngIta = "EngIta";

  void Awake() override { Register(); }
  void Start() override;
  void Update() override;  // watches the intro
  void Describe(platform::Fields& fields) override;

  void Continua();
  void NuovoGioco();
  void AvanzamentoAMenu(int sex);
  void NuovoGiocoFacile();
  void NuovoGiocoDifficile();
  void EsciDaSesso();
  void EsciDaDifficolta();
  void Lingua();
  void Manuale();
  void Exit();

 private:
  void IniziaPartita(int livello);
  std::string_view CodiceLingua() const { return l == 1 ? "ENG" : "ITA"; }
};

}  // namespace risveglio
