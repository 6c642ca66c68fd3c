/*
 * Reads the save once, at construction, and afterwards only writes it: each save encodes the
 * values held in memory, fills a temporary file beside the old one and renames it into place. The
 * constructor also settles, for the object's whole life, whether the path may be written at all.
 * File errors come back as text in error_, not as exceptions.
 */
#include "engine/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

#include "engine/save_format.h"

namespace engine {

namespace {

// The whole file, or the reason it cannot be read; no file reads as empty.
struct Read {
  std::string text;
  std::string failure;
};

Read ReadWhole(const std::string& path) {
  Read read;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file leaves both fields empty, which the constructor takes for a new game.
    if (errno != ENOENT) read.failure = std::strerror(errno);
    return read;
  }
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) read.failure = std::strerror(errno);  // half a file is no file
    if (n <= 0) break;
    read.text.append(buffer, std::size_t(n));
  }
  ::close(fd);
  return read;
}

bool WriteWhole(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    // A zero return sets no errno, yet the caller builds its message from errno.
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    data.remove_prefix(std::size_t(n));
  }
  return true;
}

std::string Folder(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

FileStore::FileStore(std::string path) : path_(std::move(path)) {
  std::signal(SIGXFSZ, SIG_IGN);
  Read read = ReadWhole(path_);
  if (read.failure.empty() && read.text.empty()) return;
  // The failure is checked as well, because the part read before an error might still decode.
  if (auto settings = DecodeSave(read.text); settings && read.failure.empty()) {
    Replace(std::move(*settings));
    return;
  }
  kept_ = true;
  error_ = "cannot save to " + path_ + ": " +
           (read.failure.empty() ? "it is not a save this game can read"
                                 : "it cannot be read (" + read.failure + ")") +
           "; it is left as it is and this game is not saved";
}

void FileStore::Save() {
  if (kept_) return;
  const std::string text = EncodeSave(values());
  const std::string temporary = path_ + ".tmp";
  auto fail = [&](std::string_view step) {
    error_ = std::string(step) + " " + temporary + ": " + std::strerror(errno);
    ::unlink(temporary.c_str());
  };
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create");
  if (!WriteWhole(fd, text) || ::fsync(fd) != 0) {
    // The message is built before the close, which could change errno.
    fail("cannot write");
    ::close(fd);
    return;
  }
  // A close can report a delayed write error, so the rename waits for its result.
  if (::close(fd) != 0) return fail("cannot write");
  if (::rename(temporary.c_str(), path_.c_str()) != 0) return fail("cannot rename");
  // The rename itself reaches the disk with its folder.
  const int folder = ::open(Folder(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  error_.clear();
}

}  // namespace engine
