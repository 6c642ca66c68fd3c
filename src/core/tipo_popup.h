// An info pop-up's kind, named for the colour its text shows in: red for bad news, yellow,
// green for good news. The values are the rules' own (the console and the page read them as
// numbers); any other value shows green as well.
#pragma once

#include <string_view>
#include <utility>

namespace risveglio {

enum class TipoPopup : int { Rosso = 1, Giallo = 2, Verde = 3 };

// Every kind with its name, for those outside the rules that read the numbers.
inline constexpr std::pair<std::string_view, TipoPopup> kTipiPopup[] = {
    {"Rosso", TipoPopup::Rosso},
    {"Giallo", TipoPopup::Giallo},
    {"Verde", TipoPopup::Verde},
};

}  // namespace risveglio
