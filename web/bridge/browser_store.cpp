#include "browser_store.h"

#include "engine/save_format.h"

namespace web {

namespace {

const std::string kPrevious = ".precedente", kUnreadable = ".illeggibile";

bool LaterVersion(const std::string& text) {
  const std::optional<int> version = engine::SaveVersion(text);
  return version && *version > engine::kSaveFormatVersion;
}

}  // namespace

BrowserStore::BrowserStore(emscripten::val page, std::string key)
    : page_(std::move(page)), key_(std::move(key)) {
  const std::optional<std::string> latest = Read(key_);
  if (latest) {
    if (auto settings = engine::DecodeSave(*latest)) {
      Replace(std::move(*settings));
      readable_ = *latest;
      found_ = Found::kLatest;
      return;
    }
    if (LaterVersion(*latest)) {
      found_ = Found::kLaterVersion;
    } else if (latest->size() > engine::kLargestSave) {
      found_ = Found::kDropped;
    } else {
      unreadable_ = *latest;
      found_ = Found::kUnreadable;
    }
  }
  if (const std::optional<std::string> previous = Read(key_ + kPrevious)) {
    if (auto settings = engine::DecodeSave(*previous)) {
      Replace(std::move(*settings));
      if (found_ != Found::kLaterVersion && found_ != Found::kDropped) found_ = Found::kPrevious;
    }
  }
}

void BrowserStore::Save() {
  if (found_ == Found::kLaterVersion) return;
  pending_ = true;
  // What is already there goes first, so that whichever write is the last to get through,
  // every value still holds a whole document.
  if (!unreadable_.empty()) {
    if (!Write(key_ + kUnreadable, unreadable_)) return;
    unreadable_.clear();
  }
  if (!readable_.empty() && !Write(key_ + kPrevious, readable_)) return;
  std::string text = engine::EncodeSave(values());
  if (!Write(key_, text)) return;
  readable_ = std::move(text);
  pending_ = false;
}

bool BrowserStore::Flush() {
  if (pending_) Save();
  return !pending_;
}

std::optional<std::string> BrowserStore::Read(const std::string& key) const {
  const emscripten::val stored = page_.call<emscripten::val>("read", key);
  if (!stored.isString()) return std::nullopt;
  std::string text = stored.as<std::string>();
  if (text.empty()) return std::nullopt;
  return text;
}

bool BrowserStore::Write(const std::string& key, const std::string& text) const {
  return page_.call<bool>("write", key, text);
}

}  // namespace web
