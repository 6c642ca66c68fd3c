/*
 * Builds the title menu in two stages. The nodes and components come first, and the menu's fields
 * are filled with their addresses; then operation names are bound to calls on those components.
 * The bound functions hold references to the components, not copies, so they can be called only
 * while those components live.
 */
#include "game/titolo_menu.h"

#include "frontend/audio_manager_intro.h"
#include "frontend/inizio_partita.h"
#include "frontend/manuale.h"
#include "game/pezzi_scena.h"

namespace risveglio {

using engine::Node;
using engine::NodeKind;

void CostruisciMenuTitolo(engine::Scene& s) {
  auto& menu = s.AddComponent<InizioPartita>("InizioPartita");
  auto& musica = s.AddComponent<AudioManagerIntro>("AudioManagerIntro");

  Node& sfondo = Nascosto(s, "InizioPartita.Sfondo", NodeKind::kImage);
  menu.Sfondo = &sfondo;
  menu.Versione = &s.Add("InizioPartita.Versione", NodeKind::kLabel);
  menu.btn_Continua = &s.Add("InizioPartita.btn_Continua", NodeKind::kButton);
  Node& lingua = s.Add("InizioPartita.bottoneLingua", NodeKind::kButton);
  lingua.SetPicture(InizioPartita::ItaEng);
  menu.bottoneLingua = &lingua;
  menu.caricamento = &Nascosto(s, "InizioPartita.caricamento", NodeKind::kLabel);

  Node& manuale = Nascosto(s, "InizioPartita.manuale", NodeKind::kObject);
  menu.manuale = &manuale;
  auto& guida = s.AddComponent<Manuale>("Manuale", manuale);
  menu.Sesso = &Nascosto(s, "InizioPartita.Sesso", NodeKind::kObject);
  menu.difficolta = &Nascosto(s, "InizioPartita.difficolta", NodeKind::kObject);
  menu.Intro = &Nascosto(s, "InizioPartita.Intro", NodeKind::kObject);
  // The length is 8 * 60 = 480, which is eight seconds counted in sixtieths.
  menu.IntroAnimator = &s.AddAnimator("InizioPartita.Intro.animator", kDurataIntro);

  CostruisciMusica(s, musica, "AudioManagerIntro", AudioManagerIntro::MusicaMenu);

  using Operazione = void (InizioPartita::*)();
  // Operations that take no argument share one member pointer type, so a row is enough to add
  // another. The loop puts the prefix before the name, so the first row is bound as
  // "InizioPartita.Continua".
  constexpr std::pair<std::string_view, Operazione> kPulsanti[] = {
      {"Continua", &InizioPartita::Continua},
      {"NuovoGioco", &InizioPartita::NuovoGioco},
      {"NuovoGiocoFacile", &InizioPartita::NuovoGiocoFacile},
      {"NuovoGiocoDifficile", &InizioPartita::NuovoGiocoDifficile},
      {"EsciDaSesso", &InizioPartita::EsciDaSesso},
      {"EsciDaDifficolta", &InizioPartita::EsciDaDifficolta},
      {"Lingua", &InizioPartita::Lingua},
      {"Manuale", &InizioPartita::Manuale},
      {"Exit", &InizioPartita::Exit},
  };
  // Not a structured binding: clang 14 (the WebAssembly build) cannot capture one.
  for (const auto& pulsante : kPulsanti)
    s.Bind("InizioPartita." + std::string(pulsante.first),
           [&menu, operazione = pulsante.second](std::string_view) { (menu.*operazione)(); });
  // This operation needs a number, so it cannot sit in the table above. ConNumero stands between
  // the control's text and the call; the two sex buttons pass 5 and 15.
  s.Bind("InizioPartita.AvanzamentoAMenu", [&menu](std::string_view argomento) {
    ConNumero(argomento, [&menu](int sesso) { menu.AvanzamentoAMenu(sesso); });
  });
  s.Bind("Manuale.Chiudi", [&guida](std::string_view) { guida.Chiudi(); });
  s.Bind("AudioManagerIntro.Suono", [&musica](std::string_view) { musica.Suono(); });
}

}  // namespace risveglio
