#include "engine/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/save_format.h"

namespace engine {

namespace {

std::string ReadWhole(const std::string& path) {
  std::string text;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) text.clear();  // half a file is no file
    if (n <= 0) break;
    text.append(buffer, std::size_t(n));
  }
  ::close(fd);
  return text;
}

bool WriteWhole(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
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
  if (auto settings = DecodeSave(ReadWhole(path_))) Replace(std::move(*settings));
}

void FileStore::Save() {
  const std::string text = EncodeSave(values());
  const std::string temporary = path_ + ".tmp";
  auto fail = [&](std::string_view step) {
    error_ = std::string(step) + " " + temporary + ": " + std::strerror(errno);
    ::unlink(temporary.c_str());
  };
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create");
  if (!WriteWhole(fd, text) || ::fsync(fd) != 0) {
    fail("cannot write");
    ::close(fd);
    return;
  }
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
