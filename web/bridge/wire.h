// Texts crossing between the page and the WebAssembly, through its memory: the page writes what
// it passes where Inbox points, and reads an answer where Answer's span points. Both places are
// the bridge's own and hold until the next call that uses them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace web {

// Room for the `size` bytes the page writes next.
char* Inbox(std::size_t size);

// Where an answer's text lies in the memory, as the page reads it.
struct Span {
  const char* data;
  std::uint32_t size;
};
// Keeps `text` as the answer the page reads next.
const Span* Answer(std::string text);

}  // namespace web
