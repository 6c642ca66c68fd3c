// One entry of the game's journal: what happened on a game day, as codes and numbers, so that
// it reads in whatever language the player has when it is shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace risveglio {

enum class Genere : std::uint8_t {
  Evento,
  Risposta,
  Decisione,
  Tratto,
  Ambizione,
  Traguardo,
  Fine,
  Video,   // a rewarded video's reward
  Limiti,  // the bounds check bringing statistics back into range
};

// As the console and the saved journal name them, in the order of Genere.
inline constexpr std::array<std::string_view, 9> kNomiGeneri = {
    "event", "answer", "decision", "trait", "ambition", "achievement", "ending", "video", "bounds"};

// The change of one recorded field (a row of kCampiDiario).
struct Effetto {
  std::uint8_t campo;
  double variazione;
  friend bool operator==(const Effetto&, const Effetto&) = default;
};

struct Voce {
  Genere genere = Genere::Evento;
  int giorno = 0;
  // The event code, the answered context, the decision, trait or ambition code, the
  // achievement key, how the game ended ("Toxic" or the ending event's code), a video's reward
  // kind ("soldi", "followers", "sponsor").
  std::string codice;
  // An answer's button (1 to 3); a trait: 1 gained, 0 lost; an achievement: its table row; a
  // decision: 1 when its requirements refused it.
  int scelta = 0;
  std::string seguito;  // an answer's follow-up: the context of the window it opened
  // An answer: the key the window's texts are read under (its title is testi + "_T", the
  // button's text testi + "_" + scelta).
  std::string testi;
  // Events, answers, decisions and videos: what changed from then until the clock ran again
  // (or a video began); the bounds check: what it brought back. An event's own effects stop at its
  // first answer (a drawn outcome, say).
  std::vector<Effetto> effetti;
  friend bool operator==(const Voce&, const Voce&) = default;
};

// How much an entry moved the world, for the turning points of a game.
double Peso(const Voce& voce);

}  // namespace risveglio
