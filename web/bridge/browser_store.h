// The settings store kept in the browser's storage. It stands in for a phone's persistent
// settings: values live in memory between saves, and Save() hands the whole store to the page
// as one document (save_format.h), which the page writes as one storage value, so a save is
// all or nothing. The page owns the storage calls and reports their failures to the player; a
// failed write leaves the previous save whole, and the save stays pending until Flush() gets
// it through. One tab at a time writes: the page sees to that.
//
// Three values per store: KEY holds the latest save, KEY.precedente the one before it, and
// KEY.illeggibile a document found in KEY that could not be read (damaged), moved there
// before anything is written over it. When KEY cannot be read the store starts from
// KEY.precedente. A damaged document larger than any save (kLargestSave) is no save to keep:
// it is dropped, never set aside, so that it cannot stand in the way of saving (the browser's
// storage may have no room for two copies of it). A later version's save is never written
// over: the store then saves nothing.
#pragma once

#include <string>

#include "engine/memory_store.h"

namespace web {

class BrowserStore final : public engine::MemoryStore {
 public:
  // What the store started from.
  enum class Found { kNothing, kLatest, kPrevious, kUnreadable, kDropped, kLaterVersion };

  // `host`: the page's storage (page.h).
  BrowserStore(int host, std::string key);

  void Save() override;
  // Saves again when the last save did not reach the storage; true once it holds the latest.
  bool Flush();
  Found found() const { return found_; }

 private:
  int host_;
  std::string key_;
  std::string readable_;    // the document in KEY known to read back; empty when none is
  std::string unreadable_;  // the damaged document found in KEY, until moved aside
  bool pending_ = false;
  Found found_ = Found::kNothing;
};

}  // namespace web
