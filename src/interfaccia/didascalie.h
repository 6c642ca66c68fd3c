// The fixed captions of a screen: each is a text widget and its row in the caption table,
// keyed by the widget's name ("LinguaMenu.Nuova").
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/widgets.h"

namespace risveglio {

struct Didascalia {
  platform::Label* widget;
  std::string chiave;
};

// The caption of `chiave` in `lingua` ("ITA" or "ENG"); the empty text for any other code.
std::string TestoDidascalia(std::string_view chiave, std::string_view lingua);

// Writes every caption in `lingua`. With a code other than "ITA" and "ENG" it writes nothing
// and answers false, so the captions keep the language they have.
bool ScriviDidascalie(std::span<const Didascalia> didascalie, std::string_view lingua);

}  // namespace risveglio
