#include "game/gioco_pianeta.h"

#include <cmath>
#include <string>

#include "scene/cittadine.h"
#include "scene/schede.h"
#include "scene/smog.h"
#include "scene/sposta_pianeta.h"
#include "scene/terra.h"

namespace risveglio {

namespace {

using engine::Node;
using engine::NodeKind;

// The scene's own looks: a hazy atmosphere and dark smoke, until the game changes them.
constexpr platform::Color kAtmosfera{0.55f, 0.6f, 0.55f, 0.35f};
constexpr platform::Color kFumo{0.25f, 0.25f, 0.25f, 1};
constexpr int kDettaglioDellaScena = 2;

// A panel, its animation and its two controls.
template <class T>
T& Pannello(engine::Scene& scene, const std::string& nome) {
  T& scheda = scene.AddComponent<T>(nome);
  scheda.oggetto = &scene.Add(nome, NodeKind::kObject);
  scheda.animator = &scene.AddAnimator(nome + ".animator");
  scene.Bind(nome + ".ApriChiudi", [&scheda](std::string_view) { scheda.ApriChiudi(); });
  scene.Bind(nome + ".AppariScompari", [&scheda](std::string_view) { scheda.AppariScompari(); });
  return scheda;
}

// The buttons on the main screen that open a panel are hidden while it is out; the third
// panel's pair is an opening and a closing arrow, one shown at a time.
void Schede(engine::Scene& scene) {
  auto& decisioni = Pannello<SpostamentoSchedaDecisioni>(scene, "SpostamentoSchedaDecisioni");
  decisioni.btn_decisioni =
      &scene.Add("SpostamentoSchedaDecisioni.btn_decisioni", NodeKind::kButton);
  auto& personaggio = Pannello<SpostamentoSchedaPersonaggio>(scene, "SpostamentoSchedaPersonaggio");
  personaggio.btn_decisioni =
      &scene.Add("SpostamentoSchedaPersonaggio.btn_decisioni", NodeKind::kButton);
  auto& schede = Pannello<SpostamentoSchede>(scene, "SpostamentoSchede");
  schede.btn1 = &scene.Add("SpostamentoSchede.btn1", NodeKind::kButton);
  Node& chiudi = scene.Add("SpostamentoSchede.btn2", NodeKind::kButton);
  chiudi.SetActive(false);
  schede.btn2 = &chiudi;
}

void Globo(engine::Scene& scene, Node& gruppo) {
  auto& terra = scene.AddComponent<Terra>("Terra");
  terra.rend = &scene.Add("Terra", NodeKind::kBody, &gruppo);
  terra.materiale = &scene.AddMaterial("Terra.materiale", platform::colors::kWhite);
  terra.materialeacqua = &scene.AddMaterial("Terra.materialeacqua", platform::colors::kWhite);
  terra.deserto = &scene.AddMaterial("Terra.deserto", platform::colors::kWhite);
  terra.fiamme = &scene.AddMaterial("Terra.fiamme", platform::colors::kWhite);
  terra.Armageddon = &scene.AddMaterial("Terra.Armageddon", platform::colors::kWhite);

  auto& smog = scene.AddComponent<Smog>("Smog");
  smog.rend = &scene.Add("Smog", NodeKind::kBody, &gruppo);
  smog.materiale = &scene.AddMaterial("Smog.materiale", kAtmosfera);
}

// The detail slider and its caption lie on the third panel, the menu of graphic details.
void Citta(engine::Scene& scene, Node& gruppo) {
  auto& citta = scene.AddComponent<Cittadine>("Cittadine");
  citta.IntDettaglio = kDettaglioDellaScena;
  Node& oggetto = scene.Add("Cittadine", NodeKind::kObject, &gruppo);
  citta.oggetto = &oggetto;
  Node& industrie = scene.Add("Cittadine.IndustrieObject", NodeKind::kObject, &oggetto);
  citta.IndustrieObject = &industrie;
  platform::Body* Cittadine::*fumi[] = {&Cittadine::industria1, &Cittadine::industria2,
                                        &Cittadine::industria3, &Cittadine::industria4};
  for (int n = 1; n <= 4; ++n) {
    Node& fumo = scene.Add("Cittadine.industria" + std::to_string(n), NodeKind::kBody, &industrie);
    fumo.SetParticleColor(kFumo);
    citta.*fumi[n - 1] = &fumo;
  }
  Node& menu = *scene.FindNode("SpostamentoSchede");
  Node& slider = scene.Add("Cittadine.dettaglio", NodeKind::kSlider, &menu);
  citta.dettaglio = &slider;
  citta.dettagli = &scene.Add("Cittadine.dettagli", NodeKind::kLabel, &menu);
  // The slider moves by whole steps.
  scene.BindSlider(slider, [&citta](float valore) { citta.MostraCitta(int(std::lround(valore))); });
}

}  // namespace

void CostruisciPianeta(engine::Scene& scene) {
  Schede(scene);
  auto& sposta = scene.AddComponent<SpostaPianeta>("SpostaPianeta");
  Node& gruppo = scene.Add("SpostaPianeta", NodeKind::kObject);
  sposta.animator = &scene.AddAnimator("SpostaPianeta.animator");
  Globo(scene, gruppo);
  Citta(scene, gruppo);
}

}  // namespace risveglio
