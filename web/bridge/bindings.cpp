// The JavaScript face of the game: class Game of the emitted module.
#include <emscripten/bind.h>

#include "web_game.h"

// Embind registers these functions and the class as the module starts. JavaScript finds them by
// the quoted names alone, so a C++ method can be renamed freely, while a changed string breaks its
// callers.
EMSCRIPTEN_BINDINGS(risveglio) {
  // The free functions need no Game: the saved language can be read, and its texts installed,
  // before the first one is made.
  emscripten::function("savedLanguage", &web::SavedLanguage);
  emscripten::function("installTexts", &web::InstallTexts);
  emscripten::function("hasTexts", &web::HasTexts);
  // A Game made from JavaScript lives in the WebAssembly memory, so its owner there must call
  // delete() when done with it.
  emscripten::class_<web::WebGame>("Game")
      .constructor<emscripten::val>()
      .function("advance", &web::WebGame::Advance)
      .function("setSpeed", &web::WebGame::SetSpeed)
      .function("speed", &web::WebGame::speed)
      .function("press", &web::WebGame::Press)
      .function("hasControl", &web::WebGame::HasControl)
      .function("slide", &web::WebGame::Slide)
      .function("setAspect", &web::WebGame::SetAspect)
      .function("setToday", &web::WebGame::SetToday)
      .function("takeFrame", &web::WebGame::TakeFrame)
      .function("again", &web::WebGame::Again)
      .function("setMenuLanguage", &web::WebGame::SetMenuLanguage)
      .function("finishVideo", &web::WebGame::FinishVideo)
      .function("flush", &web::WebGame::Flush)
      .function("save", &web::WebGame::SaveNow)
      .function("saveFound", &web::WebGame::SaveFound)
      .function("exportSave", &web::WebGame::ExportSave)
      .function("importSave", &web::WebGame::ImportSave)
      .function("checkSave", &web::WebGame::CheckSave)
      .function("achievements", &web::WebGame::Achievements)
      .function("journal", &web::WebGame::Journal)
      .function("ranges", &web::WebGame::Ranges)
      .function("record", &web::WebGame::Record)
      .function("seedNextGame", &web::WebGame::SeedNextGame);
}
