// The settings store kept in the browser's storage. It stands in for a phone's persistent
// settings: values live in memory between saves, and Save() hands the whole store to the page
// as one document (save_format.h), which the page writes as one storage value, so a save is
// all or nothing. The page owns the storage calls and reports their failures to the player; a
// failed write leaves the previous save whole, and the save stays pending until Flush() gets
// it through. It does not share the value between tabs: the last tab to save wins.
#pragma once

#include <emscripten/val.h>

#include <string>

#include "engine/memory_store.h"

namespace web {

class BrowserStore final : public engine::MemoryStore {
 public:
  // `page` has read(key) -> string or null and write(key, text) -> bool.
  BrowserStore(emscripten::val page, std::string key);

  void Save() override;
  // Saves again when the last save did not reach the storage; true once it holds the latest.
  bool Flush();

 private:
  emscripten::val page_;
  std::string key_;
  bool pending_ = false;
};

}  // namespace web
