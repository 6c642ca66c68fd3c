#include "interfaccia/lingua_interfaccia.h"

#include "core/eventi.h"
#include "core/numeri.h"
#include "platform/fields.h"
#include "text/tabelle.h"

namespace risveglio {

namespace {

// A cost caption: "$ -" and base + passo × the spendthrift level, the movement's followed by
// its requirement in political competence.
struct Costo {
  platform::Label* LinguaInterfaccia::*widget;
  float base, passo;
  bool requisito;
};

constexpr Costo kCosti[] = {
    {&LinguaInterfaccia::SBAR, 20, 10, false},    {&LinguaInterfaccia::SCOM, 200, 100, false},
    {&LinguaInterfaccia::SCOR, 1500, 100, false}, {&LinguaInterfaccia::SMOV, 5000, 1000, true},
    {&LinguaInterfaccia::SVER, 200, 100, false},  {&LinguaInterfaccia::SNO, 5000, 1000, false},
    {&LinguaInterfaccia::SSPO, 200, 100, false},
};

// The rows of the words translated on demand.
constexpr std::string_view kOccasionali = "LinguaInterfaccia.TraduzioneOccasionale.";

}  // namespace

void LinguaInterfaccia::CambioLingua(std::string_view lingua) {
  language = lingua;
  if (!ScriviDidascalie(didascalie, language)) return;
  // A taken ambition shows its picture, or the term of office, instead of the caption.
  const Eventi* eventi = Eventi::instance;
  const bool senzaAmbizione = eventi == nullptr || (eventi->ampol == 0 && eventi->aminf == 0);
  if (Ambizione && senzaAmbizione)
    Ambizione->SetText(TestoDidascalia("LinguaInterfaccia.Ambizione", language));
  // The movement's caption above holds the base price: a spendthrift keeps the raised one.
  if (eventi && eventi->TRSPE > 0) Inflazione(float(eventi->TRSPE));
}

void LinguaInterfaccia::Inflazione(float quantita) {
  for (const Costo& costo : kCosti) {
    platform::Label* widget = this->*costo.widget;
    if (widget == nullptr) continue;
    std::string testo = "$ -";
    testo += NumeroTesto(costo.base + costo.passo * quantita).view();
    if (costo.requisito) testo += " \n " + TraduzioneOccasionale("Competenza politica") + " > 30";
    widget->SetText(testo);
  }
}

std::string LinguaInterfaccia::TraduzioneOccasionale(std::string_view stringa) const {
  for (const text::Voce& voce : text::Voci(text::Tabella::Interfaccia))
    if (voce.chiave.starts_with(kOccasionali) && voce.ita == stringa)
      return TestoDidascalia(voce.chiave, language);
  return {};
}

void LinguaInterfaccia::Describe(platform::Fields& fields) {
  fields.Add("language", language);
}

}  // namespace risveglio
