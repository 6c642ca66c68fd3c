#include "scene/cittadine.h"

#include <iterator>
#include <string_view>

#include "core/eventi.h"
#include "core/partita_salvata.h"
#include "platform/fields.h"
#include "platform/host.h"

namespace risveglio {

namespace {

struct Livello {
  bool citta, industrie;
  std::string_view didascalia;  // its phrase
};

constexpr Livello kLivelli[] = {
    {false, false, "DettagliBassi"},
    {true, false, "DettagliMedi"},
    {true, true, "DettagliAlti"},
};

}  // namespace

void Cittadine::Start() {
  // A saved level the slider cannot show counts as absent.
  if (const platform::SettingsStore& store = host().store; store.HasKey("DettaglioGrafico")) {
    const int salvato = store.GetInt("DettaglioGrafico", IntDettaglio);
    if (NeiLimiti("DettaglioGrafico", salvato)) IntDettaglio = salvato;
  }
  if (dettaglio) dettaglio->SetValue(float(IntDettaglio));
  MostraCitta(IntDettaglio);
}

// With the cities hidden, the object and so this frame operation are off. Without the flag,
// which only a tool sets, it rests until fields are written.
void Cittadine::Update() {
  if (!industrie) {
    Rest();
    return;
  }
  if (oggetto == nullptr || oggetto->active()) PulisciPianeta();
}

void Cittadine::MostraCitta(int livelloDettagli) {
  if (livelloDettagli < 0 || livelloDettagli >= int(std::size(kLivelli))) return;
  const Livello& livello = kLivelli[livelloDettagli];
  if (oggetto) oggetto->SetActive(livello.citta);
  // Hidden with the cities at level 0, so the industries keep their own switch there.
  if (livello.citta && IndustrieObject) IndustrieObject->SetActive(livello.industrie);
  if (dettagli && Eventi::instance)
    dettagli->SetText(Eventi::instance->Dizionario(livello.didascalia));
  IntDettaglio = livelloDettagli;
  if (dettaglio) dettaglio->SetValue(float(livelloDettagli));
}

void Cittadine::PulisciPianeta() {
  for (platform::Body* fumo : {industria1, industria2, industria3, industria4})
    if (fumo) fumo->SetParticleColor(platform::colors::kWhite);
}

void Cittadine::Describe(platform::Fields& fields) {
  fields.Add("IntDettaglio", IntDettaglio);
  fields.Add("industrie", industrie);
}

}  // namespace risveglio
