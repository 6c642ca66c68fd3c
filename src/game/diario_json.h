// The journal as the tools and the page read it: JSON of its entries, of the world over the
// days, and of the story of a game (entries' members are listed in the README).
#pragma once

#include <cstddef>
#include <string>

#include "engine/json_writer.h"
#include "journal/diario.h"

namespace risveglio {

// The last `ultime` entries kept, oldest first; with `testi`, each with what the page shows of
// it in the game's language now ("title", "answer", "name").
std::string VociJson(const Diario& diario, std::size_t ultime, const Eventi* testi = nullptr);
std::string VoceJson(const Voce& voce, const Eventi* testi = nullptr);
void ScriviVoce(engine::json::Writer& json, const Voce& voce, const Eventi* testi);
// {"day":[…],"aria":[…],…}: one array per series, in the order of kSerieStoria.
std::string StoriaJson(const Storia& storia);
// The whole journal as the page tells it: {"day":N,"over":false,"older":N,"entries":[…],
// "turningPoints":[…] (in day order),"achievements":["Novizio",…],"history":{…}}.
std::string DiarioRaccontato(const Diario& diario, const Eventi& ev);
// Its members, written into an object the caller opened (and may add to).
void MembriDelDiario(engine::json::Writer& json, const Diario& diario, const Eventi& ev);
}  // namespace risveglio
