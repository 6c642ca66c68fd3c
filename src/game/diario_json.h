// The journal as the tools and the page read it: JSON of its entries, of the world over the
// days, and of the story of a game (entries' members are listed in the README).
#pragma once

#include <cstddef>
#include <string>

#include "journal/diario.h"

namespace risveglio {

// The last `ultime` entries kept, oldest first.
std::string VociJson(const Diario& diario, std::size_t ultime);
std::string VoceJson(const Voce& voce);
// {"day":[…],"aria":[…],…}: one array per series, in the order of kSerieStoria.
std::string StoriaJson(const Storia& storia);
}  // namespace risveglio
