// The settings store kept in one file on the device (the console's --store, native hosts).
// Values live in memory between saves; Save() replaces the whole file at once: the new save is
// written beside it to a temporary file of a new, unique name (PATH.tmp-N, never one already
// there), flushed to the disk and renamed over the old one, so a crash or a full disk in the
// middle leaves the previous save whole, and the half-written one is removed (by the next
// start, after a crash).
// The file is read only when it is a regular file no larger than any save (kLargestSave): a
// symbolic link, a folder, a device or a pipe is refused unread, as a damaged save is.
// A file that is there but cannot be read or is not a save this game can read (a damaged one,
// a later version's, one it may not open) is never overwritten: the game starts afresh in
// memory and every Save() reports that it cannot save there. No file, or an empty one, is a
// new game that saves as usual.
// A file-size limit makes a write fail and be reported, as a full disk does, instead of ending
// the process: the store ignores SIGXFSZ.
// It does not lock the file: one game plays on one file at a time.
#pragma once

#include <string>

#include "engine/memory_store.h"

namespace engine {

class FileStore final : public MemoryStore {
 public:
  explicit FileStore(std::string path);

  void Save() override;

  const std::string& path() const { return path_; }
  // Why the last Save() failed, or why the file cannot be saved to at all; empty when the last
  // save succeeded.
  const std::string& error() const { return error_; }

 private:
  std::string path_;
  std::string error_;
  bool kept_ = false;  // the file there is not ours to overwrite
};

}  // namespace engine
