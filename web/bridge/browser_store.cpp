#include "browser_store.h"

#include "engine/save_format.h"

namespace web {

BrowserStore::BrowserStore(emscripten::val page, std::string key)
    : page_(std::move(page)), key_(std::move(key)) {
  const emscripten::val stored = page_.call<emscripten::val>("read", key_);
  if (!stored.isString()) return;
  // A document that cannot be trusted reads as nothing: the game starts afresh.
  if (auto settings = engine::DecodeSave(stored.as<std::string>())) Replace(std::move(*settings));
}

void BrowserStore::Save() {
  pending_ = !page_.call<bool>("write", key_, engine::EncodeSave(values()));
}

bool BrowserStore::Flush() {
  if (pending_) Save();
  return !pending_;
}

}  // namespace web
