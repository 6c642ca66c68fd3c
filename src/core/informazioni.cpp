/*
 * Shows messages two ways: a pop-up that takes text and colour from Eventi, and a window handed
 * its message.
 */
#include "core/informazioni.h"

#include "core/eventi.h"

namespace risveglio {

void Informazioni::Start() {
  const Eventi* eventi = Eventi::instance;
  if (eventi == nullptr) return;
  // Any value other than 1 or 2, 0 included, gives green.
  testo_.SetColor(eventi->Positivation == 1   ? platform::colors::kRed
                  : eventi->Positivation == 2 ? platform::colors::kYellow
                                              : platform::colors::kGreen);
  testo_.SetText(eventi->Information);
  animator_.SetTrigger("Scende");
}

void FInestraInfo::Informazioni(std::string_view messaggio, bool positivo) {
  // The other label keeps its old text; only its panel is switched off.
  if (platform::Label* label = positivo ? pos : neg) label->SetText(messaggio);
  if (posPanel) posPanel->SetActive(positivo);
  if (negPanel) negPanel->SetActive(!positivo);
  if (animator) animator->SetTrigger("Via");
}

}  // namespace risveglio
