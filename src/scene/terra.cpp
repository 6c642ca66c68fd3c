#include "scene/terra.h"

#include "core/eventi.h"
#include "platform/fields.h"
#include "scene/cittadine.h"
#include "scene/smog.h"

namespace risveglio {

namespace {
constexpr float kGiroPerFrame = -0.1f;  // degrees about the vertical axis, a fixed step
}

void Terra::Start() {
  if (rend) {
    rend->SetActive(true);
    rend->Spin(0, kGiroPerFrame, 0);
  }
  Metti(materiale);
}

// Roused on the frame the flags or toxicity change, so the globe follows them at once.
void Terra::Update() {
  Rest();
  if (Eventi::instance && Eventi::instance->Toxic >= Eventi::kToxicMassima) {
    Distruzione();
  } else if (acquaputrida) {
    Metti(materialeacqua);
  } else if (desert) {
    Desertico();
  } else if (serra) {
    SerraEffect();
  } else {
    Metti(materiale);
  }
}

void Terra::Distruzione() {
  Metti(Armageddon);
}
void Terra::Desertico() {
  Metti(deserto);
}
void Terra::SerraEffect() {
  Metti(fiamme);
}
void Terra::scurimento(float, float, float) {
  Metti(materialeacqua);
}

// The globe keeps the material it shows most frames: naming it again would cost a comparison
// of names every frame.
void Terra::Metti(const platform::Material* materia) {
  if (materia == mostrato_) return;
  mostrato_ = materia;
  if (rend && materia) rend->SetMaterial(materia->name());
}

void Terra::Describe(platform::Fields& fields) {
  fields.Add("acquaputrida", acquaputrida);
  fields.Add("desert", desert);
  fields.Add("serra", serra);
}

void Terra::MostraPianeta(AspettoPianeta aspetto) {
  acquaputrida = aspetto == AspettoPianeta::kAcquaPutrida;
  desert = aspetto == AspettoPianeta::kDeserto;
  serra = aspetto == AspettoPianeta::kSerra;
  Rouse();
}

void Terra::TossicitaPerIlPianeta() {
  Rouse();
  if (Smog::instance) Smog::instance->Rouse();
}

void Terra::PulisciPianeta() {
  if (Cittadine::instance) Cittadine::instance->PulisciPianeta();
}

}  // namespace risveglio
