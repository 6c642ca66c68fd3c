#include "page.h"

#include "wire.h"

// The page writes what it read into the inbox and answers its length, or -1 for nothing.
extern "C" __attribute__((import_module("page"), import_name("page_read"))) int page_read(
    int host, const char* key, std::size_t key_size);
extern "C" __attribute__((import_module("page"), import_name("page_write"))) bool page_write(
    int host, const char* key, std::size_t key_size, const char* text, std::size_t text_size);

namespace web {

std::optional<std::string> PageRead(int host, std::string_view key) {
  const int size = page_read(host, key.data(), key.size());
  if (size <= 0) return std::nullopt;
  return std::string(Inbox(std::size_t(size)), std::size_t(size));
}

bool PageWrite(int host, std::string_view key, std::string_view text) {
  return page_write(host, key.data(), key.size(), text.data(), text.size());
}

}  // namespace web
