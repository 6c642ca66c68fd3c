// The draw table of the event block: what each roll from 1 to 58 opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace risveglio {

class Eventi;

// What a roll gives besides an event code.
inline constexpr std::string_view kGiornoVuoto = "empty day";
inline constexpr std::string_view kNulla = "nothing";

inline constexpr int kEstrazioni = 58;

// The code the roll (1 to 58) opens in the present world state: an event code, kGiornoVuoto
// or kNulla.
std::string_view Estrazione(const Eventi& eventi, int tiro);

// A roll that opens a code, and the world state it takes then in words ("AMINF and followers >
// 2000"; "not AMINF" when an earlier outcome of the roll must fail; empty: always).
struct Apertura {
  int tiro;
  std::string quando;
};
// Every roll that can open `codice`, in the order of the rolls.
std::vector<Apertura> Aperture(std::string_view codice);

}  // namespace risveglio
