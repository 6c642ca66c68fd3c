// The settings store kept in one file on the device (the console's --store, native hosts).
// Values live in memory between saves; Save() replaces the whole file at once: the new save is
// written beside it, flushed to the disk and renamed over the old one, so a crash or a full
// disk in the middle leaves the previous save whole. The file's form is in save_format.h.
// A file that cannot be read starts an empty store, and the game goes on.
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
  // Why the last Save() failed; empty when it succeeded.
  const std::string& error() const { return error_; }

 private:
  std::string path_;
  std::string error_;
};

}  // namespace engine
