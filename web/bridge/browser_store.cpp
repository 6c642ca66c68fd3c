/*
 * Loads a store's settings from the page's storage once, in the constructor, and writes them back
 * through a rotation of keys. What loading finds decides what Save() may do: readable_ and
 * unreadable_ carry the old document to its side key, and found_ can forbid writing altogether.
 * Flush() only repeats a Save() that stopped part way.
 */
#include "browser_store.h"

#include <optional>

#include "engine/save_format.h"
#include "page.h"

namespace web {

namespace {

const std::string kPrevious = ".precedente", kUnreadable = ".illeggibile";

bool LaterVersion(const std::string& text) {
  const std::optional<int> version = engine::SaveVersion(text);
  return version && *version > engine::kSaveFormatVersion;
}

}  // namespace

BrowserStore::BrowserStore(int host, std::string key) : host_(host), key_(std::move(key)) {
  const std::optional<std::string> latest = PageRead(host_, key_);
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
  if (const std::optional<std::string> previous = PageRead(host_, key_ + kPrevious)) {
    if (auto settings = engine::DecodeSave(*previous)) {
      Replace(std::move(*settings));
      // The older values are loaded even beside a later version's save, but found_ keeps that
      // verdict, since Save() relies on it to refuse.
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
    if (!PageWrite(host_, key_ + kUnreadable, unreadable_)) return;
    unreadable_.clear();
  }
  // After a start from KEY.precedente readable_ is empty, so the first save leaves that good copy
  // alone.
  if (!readable_.empty() && !PageWrite(host_, key_ + kPrevious, readable_)) return;
  std::string text = engine::EncodeSave(values());
  if (!PageWrite(host_, key_, text)) return;
  readable_ = std::move(text);
  pending_ = false;
}

bool BrowserStore::Flush() {
  if (pending_) Save();
  return !pending_;
}

}  // namespace web
