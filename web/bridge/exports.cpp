// The functions the page calls (web/src/host/bridge.ts wraps them in its typed API). A text
// comes in as its place and length in the memory (the inbox, wire.h) and is copied before
// anything else runs, since a call back to the page's storage reuses the inbox; a text goes out
// as the span of the answer. Booleans cross as 0 or 1.
#include <emscripten/emscripten.h>

#include <string>

#include "web_game.h"
#include "wire.h"

namespace {

using web::Answer;
using web::Span;
using web::WebGame;

// The length is given, so the text needs no closing zero and may contain zeros.
std::string In(const char* data, std::size_t size) {
  return std::string(data, size);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* bridge_inbox(std::size_t size) {
  return web::Inbox(size);
}

EMSCRIPTEN_KEEPALIVE const Span* saved_language(int host) {
  return Answer(web::SavedLanguage(host));
}

EMSCRIPTEN_KEEPALIVE const Span* install_texts(const char* language, std::size_t language_size,
                                               const char* file, std::size_t file_size) {
  // Both texts are copied out of the inbox before InstallTexts runs.
  std::string code = In(language, language_size);
  return Answer(web::InstallTexts(code, In(file, file_size)));
}

EMSCRIPTEN_KEEPALIVE bool has_texts(const char* language, std::size_t size) {
  return web::HasTexts(In(language, size));
}

// The pointer returned is the handle the other game_ functions take first. The constructor reads
// both stores of `host` and loads the title scene, so the page's storage must answer by now.
// `seed` must not be negative, as it is cast to an unsigned integer; a date that cannot be parsed
// becomes 1 January 2026.
EMSCRIPTEN_KEEPALIVE WebGame* game_new(int host, double seed, const char* today, std::size_t size) {
  return new WebGame(host, seed, In(today, size));
}

EMSCRIPTEN_KEEPALIVE int game_advance(WebGame* game, double milliseconds) {
  return game->Advance(milliseconds);
}

EMSCRIPTEN_KEEPALIVE void game_set_speed(WebGame* game, int speed) {
  game->SetSpeed(speed);
}

EMSCRIPTEN_KEEPALIVE int game_speed(const WebGame* game) {
  return game->speed();
}

// An empty answer means the press was taken; otherwise it starts with "error: ".
EMSCRIPTEN_KEEPALIVE const Span* game_press(WebGame* game, const char* control,
                                            std::size_t control_size, const char* argument,
                                            std::size_t argument_size) {
  const std::string name = In(control, control_size);
  return Answer(game->Press(name, In(argument, argument_size)));
}

// True for a slider's name as well as for a control's.
EMSCRIPTEN_KEEPALIVE bool game_has_control(const WebGame* game, const char* control,
                                           std::size_t size) {
  return game->HasControl(In(control, size));
}

EMSCRIPTEN_KEEPALIVE const Span* game_slide(WebGame* game, const char* slider, std::size_t size,
                                            double value) {
  return Answer(game->Slide(In(slider, size), value));
}

// An aspect that is zero, negative, not a number or too large for a float is ignored.
EMSCRIPTEN_KEEPALIVE void game_set_aspect(WebGame* game, double aspect) {
  game->SetAspect(aspect);
}

EMSCRIPTEN_KEEPALIVE void game_set_today(WebGame* game, const char* today, std::size_t size) {
  game->SetToday(In(today, size));
}

// Taking a frame uses it up: the pop-ups, log lines and changes it reports are cleared, and later
// frames tell only differences. The page must apply every answer, in order.
EMSCRIPTEN_KEEPALIVE const Span* game_take_frame(WebGame* game) {
  return Answer(game->TakeFrame());
}

// Replays the menu's presses one by one and stops at the first that fails, answering its error.
EMSCRIPTEN_KEEPALIVE const Span* game_again(WebGame* game) {
  return Answer(game->Again());
}

EMSCRIPTEN_KEEPALIVE void game_set_menu_language(WebGame* game, const char* language,
                                                 std::size_t size) {
  game->SetMenuLanguage(In(language, size));
}

EMSCRIPTEN_KEEPALIVE void game_finish_video(WebGame* game, bool watched) {
  game->FinishVideo(watched);
}

EMSCRIPTEN_KEEPALIVE bool game_flush(WebGame* game) {
  return game->Flush();
}

// Storage is flushed even when no game is running or the game is over, so the answer tells whether
// both stores have nothing left to write.
EMSCRIPTEN_KEEPALIVE bool game_save(WebGame* game) {
  return game->SaveNow();
}

EMSCRIPTEN_KEEPALIVE const Span* game_save_found(const WebGame* game) {
  return Answer(game->SaveFound());
}

EMSCRIPTEN_KEEPALIVE const Span* game_export_save(const WebGame* game) {
  return Answer(game->ExportSave());
}

// Empty when the save was taken, and the title scene is then loaded again. Otherwise nothing
// changes and the answer is "later", "foreign" or the code of the language whose texts must be
// installed first.
EMSCRIPTEN_KEEPALIVE const Span* game_import_save(WebGame* game, const char* document,
                                                  std::size_t size) {
  return Answer(game->ImportSave(In(document, size)));
}

EMSCRIPTEN_KEEPALIVE const Span* game_check_save(const WebGame* game, const char* document,
                                                 std::size_t size) {
  return Answer(game->CheckSave(In(document, size)));
}

EMSCRIPTEN_KEEPALIVE const Span* game_achievements(const WebGame* game) {
  return Answer(game->Achievements());
}

// The JSON is null when no game is under way.
EMSCRIPTEN_KEEPALIVE const Span* game_journal(const WebGame* game) {
  return Answer(game->Journal());
}

EMSCRIPTEN_KEEPALIVE const Span* game_record(const WebGame* game) {
  return Answer(game->Record());
}

EMSCRIPTEN_KEEPALIVE void game_seed_next_game(WebGame* game, double seed) {
  game->SeedNextGame(seed);
}

}  // extern "C"
