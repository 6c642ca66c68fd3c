/*
 * Every value, key and opening bracket passes through Next, which alone decides on a comma from
 * three pieces of state: the depth, one bit per depth for "holds a value", and whether a key was
 * just written. The bit masks allow 32 open arrays and objects.
 */
#include "engine/json_writer.h"

#include <charconv>

#include "engine/json.h"

namespace engine::json {

void Writer::Next() {
  // Key already placed the comma, so the value after it takes none.
  if (keyed_) {
    keyed_ = false;
    return;
  }
  if (depth_ == 0) return;
  const std::uint32_t bit = 1u << (depth_ - 1);
  if (filled_ & bit) out_ += ',';
  filled_ |= bit;
}

Writer& Writer::Open(char bracket) {
  Next();
  out_ += bracket;
  const std::uint32_t bit = 1u << depth_++;
  // Clears what an earlier sibling at this depth left; otherwise in [[1],[2]] the second inner
  // array would begin with a comma.
  filled_ &= ~bit;
  objects_ = bracket == '{' ? objects_ | bit : objects_ & ~bit;
  return *this;
}

Writer& Writer::End() {
  const std::uint32_t bit = 1u << --depth_;
  out_ += objects_ & bit ? '}' : ']';
  return *this;
}

Writer& Writer::Key(std::string_view name) {
  Next();
  AppendQuoted(out_, name);
  out_ += ':';
  keyed_ = true;
  return *this;
}

Writer& Writer::Value(bool value) {
  Next();
  out_ += value ? "true" : "false";
  return *this;
}

Writer& Writer::Integer(long long value) {
  Next();
  char digits[24];
  out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  return *this;
}

Writer& Writer::Unsigned(unsigned long long value) {
  Next();
  char digits[24];
  out_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  return *this;
}

Writer& Writer::Value(double value) {
  Next();
  AppendNumber(out_, value);
  return *this;
}

Writer& Writer::Value(float value) {
  Next();
  AppendNumber(out_, value);
  return *this;
}

Writer& Writer::Value(std::string_view text) {
  Next();
  AppendQuoted(out_, text);
  return *this;
}

Writer& Writer::Null() {
  Next();
  out_ += "null";
  return *this;
}

// Restoring filled_ with the length matters: a comma cut off here is written again before the next
// value.
void Writer::Back(const Mark& mark) {
  out_.resize(mark.size);
  filled_ = mark.filled;
  objects_ = mark.objects;
  depth_ = mark.depth;
  keyed_ = mark.keyed;
}

}  // namespace engine::json
