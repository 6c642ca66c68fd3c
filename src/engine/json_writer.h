// One JSON document written to the end of a string, the writer putting the commas, colons and
// closing brackets itself, so that no caller assembles punctuation by hand:
//
//   Writer json(out);
//   json.Array().Value(7).Value("text").Object().Member("day", 3).End().End();
//   // [7,"text",{"day":3}]
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine::json {

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  Writer& Array() { return Open('['); }
  Writer& Object() { return Open('{'); }
  // Closes the innermost array or object still open.
  Writer& End();
  // The next member's name, in an object; its value follows.
  Writer& Key(std::string_view name);

  Writer& Value(bool value);
  template <std::integral T>
  requires(!std::same_as<T, bool>) Writer& Value(T value) {
    if constexpr (std::is_signed_v<T>)
      return Integer(static_cast<long long>(value));
    else
      return Unsigned(static_cast<unsigned long long>(value));
  }
  // The shortest text that reads back as the same number (json.h's Number).
  Writer& Value(double value);
  Writer& Value(float value);
  Writer& Value(std::string_view text);
  Writer& Value(const char* text) { return Value(std::string_view(text)); }
  Writer& Null();

  template <class T>
  Writer& Member(std::string_view name, const T& value) {
    return Key(name).Value(value);
  }

  // Where the document stands, to go back to when what was begun there turns out to be nothing.
  struct Mark {
    std::size_t size;
    std::uint32_t filled, objects;
    int depth;
    bool keyed;
  };
  Mark Here() const { return {out_.size(), filled_, objects_, depth_, keyed_}; }
  void Back(const Mark& mark);

 private:
  Writer& Open(char bracket);
  Writer& Integer(long long value);
  Writer& Unsigned(unsigned long long value);
  // The comma before a value that is not the first of its array or object.
  void Next();

  std::string& out_;
  std::uint32_t filled_ = 0;   // bit d: the array or object at depth d holds a value
  std::uint32_t objects_ = 0;  // bit d: the one at depth d is an object
  int depth_ = 0;
  bool keyed_ = false;  // a member's name was just written
};

}  // namespace engine::json
