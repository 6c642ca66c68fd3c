// The small JSON the tools speak: writing values, and reading the scalar values the console
// accepts (numbers, true/false, null, strings) and objects of them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::json {

// Shortest text that reads back as the same number; plain digits where JavaScript would
// print them so (20, 19.95, -4, 1000000).
std::string Number(double value);
std::string Number(float value);
std::string Quote(std::string_view text);
// The same, added to the end of `out` (a renderer's buffer, reused from frame to frame).
void AppendNumber(std::string& out, double value);
void AppendNumber(std::string& out, float value);
void AppendQuoted(std::string& out, std::string_view text);

struct Null {
  friend bool operator==(Null, Null) = default;
};
using Scalar = std::variant<Null, bool, double, std::string>;

// The value the whole text is, or nothing when it is not one JSON scalar.
std::optional<Scalar> ParseScalar(std::string_view text);

// The members of a JSON object whose values are all scalars, each as its value's own text (for
// ParseScalar, or read as a whole number exactly); nothing when the text is not one such
// object, or names a member twice.
std::optional<std::map<std::string, std::string_view, std::less<>>> ParseFlatObject(
    std::string_view text);

}  // namespace engine::json
