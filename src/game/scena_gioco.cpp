// Scene 1, the game screen.
#include "core/barra_alta.h"
#include "core/eventi.h"
#include "core/game_manager.h"
#include "core/informazioni.h"
#include "core/statistiche.h"
#include "events/apertura.h"
#include "frontend/audio_manager.h"
#include "game/gioco_decisioni.h"
#include "game/gioco_eventi.h"
#include "game/gioco_menu.h"
#include "game/gioco_pianeta.h"
#include "game/gioco_testi.h"
#include "game/pezzi_scena.h"
#include "game/scene.h"
#include "interfaccia/lingua_interfaccia.h"
#include "journal/diario.h"

namespace risveglio {

namespace {

using engine::Node;
using engine::NodeKind;

// The info pop-up's template: a label sliding in from the top, shown by its own component.
void CostruisciInformazioni(engine::Scene& scene, Node& radice) {
  // Both names are prefixed with the root's own: a root called Eventi.informazioni gives
  // Eventi.informazioni.testo. The label is the root's child, while the animator is added without
  // a parent.
  Node& testo = scene.Add(radice.name() + ".testo", NodeKind::kLabel, &radice);
  testo.SetFontSize(22);
  engine::AnimatorNode& animator = scene.AddAnimator(radice.name() + ".animator");
  scene.AddComponent<Informazioni>("Informazioni", testo, animator);
}

// Builds the sliders from the kStatistiche rows and the labels and images by hand, all under
// `pannello`, and stores each node's address in a field of GameManager.
void StatPanel(engine::Scene& scene, GameManager& gm, Node& pannello) {
  for (const Statistica& statistica : kStatistiche) {
    // A null slider marks a row with no control here. Without the skip, the assignment below would
    // go through a null member pointer, which is undefined.
    if (statistica.slider == nullptr) continue;
    Node& slider = scene.Add("GameManager." + std::string(statistica.nomeSlider), NodeKind::kSlider,
                             &pannello);
    // The bounds' range: a statistic outside it shows its limit until the bounds check.
    if (statistica.massimo) slider.SetRange(0, *statistica.massimo);
    // The row's slider is a pointer to a GameManager field, so each row says where its own node
    // goes.
    gm.*statistica.slider = &slider;
  }
  gm.denaro = &scene.Add("GameManager.denaro", NodeKind::kLabel, &pannello);
  gm.prossimadecisione = &scene.Add("GameManager.prossimadecisione", NodeKind::kLabel, &pannello);
  // Names count from 1 and the array from 0: tratto1 goes into tratti[0], tratto13 into
  // tratti[12]. The images start hidden.
  for (int n = 1; n <= 13; ++n) {
    gm.tratti[n - 1] =
        &Nascosto(scene, "GameManager.tratto" + std::to_string(n), NodeKind::kImage, &pannello);
  }
  gm.Movimento = &Nascosto(scene, "GameManager.Movimento", NodeKind::kImage, &pannello);
  gm.Governo = &Nascosto(scene, "GameManager.Governo", NodeKind::kImage, &pannello);
}

// Builds the three-choice window and the single-choice one. Only the two roots are set hidden
// here; the labels hang under them. The journal reads an active root as a question still open, so
// a window built active would hold back its measuring of presses.
void EventWindows(engine::Scene& scene, Eventi& ev) {
  Node& evento = Nascosto(scene, "Eventi.Evento", NodeKind::kImage);
  ev.Evento = &evento;
  ev.TitoloMultiplo = &scene.Add("Eventi.TitoloMultiplo", NodeKind::kLabel, &evento);
  ev.DescrizioneMultipla = &scene.Add("Eventi.DescrizioneMultipla", NodeKind::kLabel, &evento);
  ev.TestoScelta1 = &scene.Add("Eventi.TestoScelta1", NodeKind::kLabel, &evento);
  ev.TestoScelta2 = &scene.Add("Eventi.TestoScelta2", NodeKind::kLabel, &evento);
  ev.TestoScelta3 = &scene.Add("Eventi.TestoScelta3", NodeKind::kLabel, &evento);

  Node& singolo = Nascosto(scene, "Eventi.EventoSingolo", NodeKind::kImage);
  ev.EventoSingolo = &singolo;
  ev.TitoloUnico = &scene.Add("Eventi.TitoloUnico", NodeKind::kLabel, &singolo);
  ev.DescrizioneUnica = &scene.Add("Eventi.DescrizioneUnica", NodeKind::kLabel, &singolo);
  ev.TestoSceltaUnica = &scene.Add("Eventi.TestoSceltaUnica", NodeKind::kLabel, &singolo);
}

void TopBar(engine::Scene& scene, BarraAltaScript& barra) {
  Node& bar = scene.Add("BarraAltaScript", NodeKind::kObject);
  barra.data = &scene.Add("BarraAltaScript.data", NodeKind::kLabel, &bar);
  barra.soldi = &scene.Add("BarraAltaScript.soldi", NodeKind::kLabel, &bar);
  barra.status = &scene.Add("BarraAltaScript.status", NodeKind::kLabel, &bar);
  barra.Teschio = &scene.Add("BarraAltaScript.Teschio", NodeKind::kImage, &bar);
  barra.StatusIndustrie = &scene.Add("BarraAltaScript.StatusIndustrie", NodeKind::kImage, &bar);
  barra.StatusIndustrie->SetPicture(BarraAltaScript::IndustriaMezzo);
}

}  // namespace

// Adds the components, then builds the nodes and stores their addresses in them, then binds the
// controls. Components are held by reference while more are added, so AddComponent must keep the
// earlier ones in place. Returning the unique_ptr does not move the Scene itself.
std::unique_ptr<engine::Scene> CostruisciScenaGioco(platform::Host& host) {
  auto scene = std::make_unique<engine::Scene>(kScenaGioco, host);
  engine::Scene& s = *scene;

  // Wake order is the order below; start order too: the calendar is set before the world
  // state is read from the save.
  auto& barra = s.AddComponent<BarraAltaScript>("BarraAltaScript");
  auto& ev = s.AddComponent<Eventi>("Eventi");
  auto& gm = s.AddComponent<GameManager>("GameManager");
  auto& lingua = s.AddComponent<LinguaInterfaccia>("LinguaInterfaccia");
  // After the world state: the journal's first sample is of the loaded game.
  s.AddComponent<Diario>("Diario");
  CostruisciServizi(s);
  CostruisciPianeta(s);
  CostruisciCameraGioco(s);
  CostruisciRitratto(s);
  auto& audio = s.AddComponent<AudioManager>("AudioManager");
  auto& finestra = s.AddComponent<FInestraInfo>("FInestraInfo");

  TopBar(s, barra);
  Node& pannello = s.Add("GameManager", NodeKind::kObject);
  StatPanel(s, gm, pannello);
  EventWindows(s, ev);
  // Comes after EventWindows, so `ev` already holds both windows and their labels.
  CollegaFinestreEventi(s, ev);

  ev.MenuFinale = &Nascosto(s, "Eventi.MenuFinale", NodeKind::kObject);
  Node& pausa = s.Add("Eventi.btn_pausa", NodeKind::kButton);
  pausa.SetPicture(Eventi::PlaySprite);
  ev.btn_pausa = &pausa;
  ev.TxtPausa = &Nascosto(s, "Eventi.TxtPausa", NodeKind::kLabel);
  // The ambition card below finds its parent by name, so SpostamentoSchedaPersonaggio must be in
  // the scene by then.
  ev.Ambizione = &s.Add("Eventi.Ambizione", NodeKind::kButton);
  // It opens over the character panel, wherever that panel has slid.
  ev.SchedaAmbizione = &Nascosto(s, "Eventi.SchedaAmbizione", NodeKind::kObject,
                                 s.FindNode("SpostamentoSchedaPersonaggio"));

  // Eventi keeps only the address, so the object behind this reference has to outlive its use
  // there.
  ev.apertura = &AperturaDalCatalogo();
  ev.informazioni =
      &s.AddTemplate(Nascosto(s, "Eventi.informazioni", NodeKind::kObject), CostruisciInformazioni);

  Node& finestraInfo = s.Add("FInestraInfo", NodeKind::kObject);
  finestra.pos = &s.Add("FInestraInfo.pos", NodeKind::kLabel, &finestraInfo);
  finestra.neg = &s.Add("FInestraInfo.neg", NodeKind::kLabel, &finestraInfo);
  finestra.posPanel = &s.Add("FInestraInfo.posPanel", NodeKind::kObject, &finestraInfo);
  finestra.negPanel = &s.Add("FInestraInfo.negPanel", NodeKind::kObject, &finestraInfo);
  finestra.animator = &s.AddAnimator("FInestraInfo.animator");

  // The control's argument is ignored. The lambda holds `ev` by reference, so the binding must not
  // be called once the Eventi component is gone.
  s.Bind("Eventi.PausaStart", [&ev](std::string_view) { ev.PausaStart(); });
  CostruisciDecisioni(s, ev);
  CostruisciMenuGioco(s, gm, audio);
  // Last, as on the title screen, once the panels and buttons above are built.
  CostruisciTestiGioco(s, lingua);
  return scene;
}

}  // namespace risveglio
