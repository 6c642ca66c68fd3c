// The draw table of the event block: what each roll from 1 to 58 opens.
#pragma once

#include <string_view>

namespace risveglio {

class Eventi;

// What a roll gives besides an event code.
inline constexpr std::string_view kGiornoVuoto = "empty day";
inline constexpr std::string_view kNulla = "nothing";

inline constexpr int kEstrazioni = 58;

// The code the roll (1 to 58) opens in the present world state: an event code, kGiornoVuoto
// or kNulla.
std::string_view Estrazione(const Eventi& eventi, int tiro);

}  // namespace risveglio
