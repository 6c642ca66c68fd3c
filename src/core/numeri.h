// Numbers as the game shows them: plain decimal, no thousands separators, no exponent, the
// shortest text that reads back as the same number (2000, 19.95, -4, 10000000). Kept in a
// buffer, so a label rewritten every frame allocates nothing.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include "numbers/float_chars.h"

namespace risveglio {

class NumeroTesto {
 public:
  template <class T>
  explicit NumeroTesto(T value) {
    std::to_chars_result result;
    if constexpr (std::is_floating_point_v<T>) {
      if (value == 0) value = 0;  // no "-0"
      result = numbers::ToChars(buffer_, buffer_ + sizeof buffer_, value, std::chars_format::fixed);
    } else {
      result = numbers::ToChars(buffer_, buffer_ + sizeof buffer_, value);
    }
    length_ = result.ec == std::errc() ? std::size_t(result.ptr - buffer_) : 0;
  }
  std::string_view view() const { return {buffer_, length_}; }
  operator std::string_view() const { return view(); }

 private:
  char buffer_[64];
  std::size_t length_ = 0;
};

template <class T>
std::string Numero(T value) {
  return std::string(NumeroTesto(value).view());
}

}  // namespace risveglio
