/*
 * Keeps one reused static buffer for each direction, so returned pointers outlive the call.
 */
#include "wire.h"

namespace web {

namespace {
std::string inbox, answer;
Span span;
}  // namespace

char* Inbox(std::size_t size) {
  inbox.resize(size);
  return inbox.data();
}

const Span* Answer(std::string text) {
  answer = std::move(text);
  // Taken after the move, which can change where the bytes lie.
  span = {answer.data(), std::uint32_t(answer.size())};
  return &span;
}

}  // namespace web
