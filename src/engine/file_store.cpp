#include "engine/file_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <string_view>

#include "engine/save_format.h"

namespace engine {

namespace {

// Every temporary save is named PATH + kTemporary + a unique ending.
constexpr std::string_view kTemporary = ".tmp-";

// The whole file, or the reason it cannot be read; no file reads as empty.
struct Read {
  std::string text;
  std::string failure;
};

// Reads a save only once it is known to be one: a regular file no larger than any save. A
// symbolic link, a folder, a device (/dev/zero) or a pipe (which would wait for a writer for
// ever) is refused unread, and a file growing while it is read is cut off at that size.
Read ReadSave(const std::string& path) {
  Read read;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ELOOP)
      read.failure = "it is a symbolic link";
    else if (errno != ENOENT)
      read.failure = std::strerror(errno);
    return read;
  }
  struct stat about {};
  if (::fstat(fd, &about) != 0) {
    read.failure = std::strerror(errno);
  } else if (!S_ISREG(about.st_mode)) {
    read.failure = "it is not a regular file";
  } else if (std::size_t(about.st_size) > kLargestSave) {
    read.failure = "it is larger than any save";
  } else {
    read.text.resize(kLargestSave + 1);
    std::size_t got = 0;
    while (got < read.text.size()) {
      const ssize_t n = ::read(fd, read.text.data() + got, read.text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) read.failure = std::strerror(errno);  // half a file is no file
      if (n <= 0) break;
      got += std::size_t(n);
    }
    read.text.resize(got);
    if (got > kLargestSave) read.failure = "it is larger than any save";
  }
  ::close(fd);
  if (!read.failure.empty()) read.text.clear();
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

std::string Name(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A new temporary file beside `path`, made by this call alone: nothing already there (a file,
// a planted symbolic link) is opened or followed.
int CreateTemporary(const std::string& path, std::string& name) {
  static std::mt19937_64 unique{std::random_device{}() ^ std::uint64_t(::getpid())};
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = path + std::string(kTemporary) + std::to_string(unique());
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Removes the temporary files a save killed halfway left beside `path` (regular files only;
// removing a name never touches what a link points to). Earlier builds named theirs PATH.tmp.
void RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = Folder(path), prefix = Name(path) + std::string(kTemporary);
  const std::string legacy = Name(path) + ".tmp";
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix) && name != legacy) continue;
    struct stat about {};
    const std::string stale = folder + "/" + std::string(name);
    if (::lstat(stale.c_str(), &about) == 0 && S_ISREG(about.st_mode)) ::unlink(stale.c_str());
  }
  ::closedir(listing);
}

}  // namespace

FileStore::FileStore(std::string path) : path_(std::move(path)) {
  std::signal(SIGXFSZ, SIG_IGN);
  RemoveStaleTemporaries(path_);
  Read read = ReadSave(path_);
  if (read.failure.empty() && read.text.empty()) return;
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
  std::string temporary;
  auto fail = [&](std::string_view step, bool made) {
    error_ = std::string(step) + " " + temporary + ": " + std::strerror(errno);
    if (made) ::unlink(temporary.c_str());
  };
  const int fd = CreateTemporary(path_, temporary);
  if (fd < 0) return fail("cannot create", false);
  if (!WriteWhole(fd, text) || ::fsync(fd) != 0) {
    fail("cannot write", true);
    ::close(fd);
    return;
  }
  if (::close(fd) != 0) return fail("cannot write", true);
  if (::rename(temporary.c_str(), path_.c_str()) != 0) return fail("cannot rename", true);
  // The rename itself reaches the disk with its folder.
  const int folder = ::open(Folder(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  error_.clear();
}

}  // namespace engine
