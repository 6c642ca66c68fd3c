// The results the player does not choose, shown in the single-choice window: the reckoning of a
// countdown by the active code (FinalCountdown) and the drawn reactions (EffettiRandomScelta).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace risveglio {

class Eventi;

// Applies the rule of EventoAttivo to the countdown's description: extends or replaces it with
// one of the three outcome texts or a line of the tables, changes the statistics and shows the
// pop-ups; an ending also styles the description and ends the game. Without a rule the
// description stays as it is.
void Resa(Eventi& ev, std::string& descrizione, const std::array<std::string_view, 3>& esiti);

// Draws one of the reactions of a reaction code, applies its effects and returns its line in the
// player's language; the empty text for a code without reactions.
std::string EstraiReazione(Eventi& ev, std::string_view codice);

}  // namespace risveglio
