/*
 * Copies a pop-up's request out of the shared Eventi state at construction and draws it at start;
 * the message window instead takes its text by argument.
 */
#include "core/informazioni.h"

#include "core/eventi.h"

namespace risveglio {

Informazioni::Informazioni(platform::Label& testo, platform::Animator& animator)
    : testo_(testo), animator_(animator) {
  if (const Eventi* eventi = Eventi::instance) {
    richiesta_ = eventi->Information;
    tipo_ = eventi->Positivation;
  }
}

void Informazioni::Start() {
  if (Eventi::instance == nullptr) return;
  // Any type other than 1 or 2, such as 0 or 3, turns the text green.
  testo_.SetColor(tipo_ == 1   ? platform::colors::kRed
                  : tipo_ == 2 ? platform::colors::kYellow
                               : platform::colors::kGreen);
  testo_.SetText(richiesta_);
  animator_.SetTrigger("Scende");
}

void FInestraInfo::Informazioni(std::string_view messaggio, bool positivo) {
  // Only the chosen label is rewritten; the other keeps its earlier text while its panel is
  // hidden.
  if (platform::Label* label = positivo ? pos : neg) label->SetText(messaggio);
  if (posPanel) posPanel->SetActive(positivo);
  if (negPanel) negPanel->SetActive(!positivo);
  if (animator) animator->SetTrigger("Via");
}

}  // namespace risveglio
