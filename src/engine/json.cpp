/*
 * Writes numbers and strings as JSON and reads scalars and flat objects back. Both Number and
 * AppendNumber end in AppendShortest, and Quote in AppendQuoted. ParseFlatObject cuts the text
 * into names and values and has ParseScalar judge each piece, so the rules for strings and numbers
 * stand in one place. Malformed input gives an empty optional, not an exception.
 */
#include "engine/json.h"

#include <algorithm>
#include <cmath>

#include "numbers/float_chars.h"

namespace engine::json {

namespace {

template <class T>
void AppendShortest(std::string& out, T value) {
  if (!std::isfinite(value)) {
    out += "null";  // JSON has no infinities
    return;
  }
  // Negative zero equals zero too, so it is written without its sign.
  if (value == 0) {
    out += '0';
    return;
  }
  char buffer[64];
  // Widened only to choose the notation; the value is converted in its own type. The bounds are
  // JavaScript's: 1e20 is written out in digits, 1e21 as "1e+21".
  const double magnitude = std::fabs(double(value));
  const bool fixed = magnitude >= 1e-6 && magnitude < 1e21;
  const auto result =
      numbers::ToChars(buffer, buffer + sizeof buffer, value,
                       fixed ? std::chars_format::fixed : std::chars_format::scientific);
  const char* end = result.ptr;
  if (fixed) {
    out.append(buffer, std::size_t(end - buffer));
    return;
  }
  // "1e-07" reads "1e-7" in JavaScript: no leading zeros in the exponent.
  const char* e = buffer;
  while (*e != 'e') ++e;
  // Copies up to and including the exponent's sign, which is written even when it is a plus.
  out.append(buffer, std::size_t(e + 2 - buffer));
  // For "1e-07" the output holds "1e-" by now and the digits are "07"; the zero is skipped and "7"
  // added. The loop stops at the last digit, so one always remains.
  const char* digits = e + 2;
  while (digits + 1 < end && *digits == '0') ++digits;
  out.append(digits, std::size_t(end - digits));
}

// Six bits go in each byte after the first, whose high bits tell the length: 0xE9 becomes C3 A9,
// and 0x1F600 becomes F0 9F 98 80.
void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

// Reads exactly four hex digits of either case, "00e9" giving 0xE9; nothing when the text ends
// sooner or another character stands among them.
std::optional<unsigned> Hex4(std::string_view text, std::size_t at) {
  if (at + 4 > text.size()) return std::nullopt;
  unsigned value = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    const char c = text[i];
    value <<= 4;
    if (c >= '0' && c <= '9')
      value |= unsigned(c - '0');
    else if (c >= 'a' && c <= 'f')
      value |= unsigned(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      value |= unsigned(c - 'A' + 10);
    else
      return std::nullopt;
  }
  return value;
}

std::optional<std::string> ParseString(std::string_view text) {
  // The length is checked because a lone quote would pass as both the first and the last
  // character.
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    const char c = text[i];
    // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative
    // and be refused as control characters.
    if (c == '"' || static_cast<unsigned char>(c) < 0x20) return std::nullopt;
    if (c != '\\') {
      out += c;
      continue;
    }
    // Refuses a backslash right before the last quote: that quote is then escaped, and the string
    // never closes.
    if (++i + 1 > text.size() - 1) return std::nullopt;
    switch (text[i]) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        auto code = Hex4(text, i + 1);
        if (!code) return std::nullopt;
        // Leaves i on the last hex digit; the loop's own step moves past it.
        i += 4;
        if (*code >= 0xD800 && *code < 0xDC00 && i + 6 < text.size() && text[i + 1] == '\\' &&
            text[i + 2] == 'u') {
          auto low = Hex4(text, i + 3);
          if (low && *low >= 0xDC00 && *low < 0xE000) {
            *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
            i += 6;
          }
        }
        AppendUtf8(out, *code);
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

// The JSON number grammar, which is stricter than strtod's.
bool IsJsonNumber(std::string_view t) {
  std::size_t i = 0;
  // Moves i past a run of digits and tells whether there was at least one, so "-", "1." and "1e"
  // are refused.
  auto digits = [&] {
    const std::size_t from = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i > from;
  };
  if (i < t.size() && t[i] == '-') ++i;
  // A leading zero stands alone: in "01" i stops at the 1, and the final check for the end of the
  // text fails.
  if (i < t.size() && t[i] == '0')
    ++i;
  else if (!digits())
    return false;
  if (i < t.size() && t[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == t.size();
}

}  // namespace

std::string Number(double value) {
  std::string out;
  AppendShortest(out, value);
  return out;
}
// Kept apart from the double version so that 0.1f gives 0.1; widened first, it would give
// 0.10000000149011612.
std::string Number(float value) {
  std::string out;
  AppendShortest(out, value);
  return out;
}
void AppendNumber(std::string& out, double value) {
  AppendShortest(out, value);
}
void AppendNumber(std::string& out, float value) {
  AppendShortest(out, value);
}

std::string Quote(std::string_view text) {
  std::string out;
  AppendQuoted(out, text);
  return out;
}

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// Blanks around the value are not skipped: " 1" is no scalar.
std::optional<Scalar> ParseScalar(std::string_view text) {
  if (text == "true") return Scalar(true);
  if (text == "false") return Scalar(false);
  if (text == "null") return Scalar(Null{});
  if (!text.empty() && text.front() == '"') {
    auto parsed = ParseString(text);
    if (!parsed) return std::nullopt;
    return Scalar(std::move(*parsed));
  }
  // The grammar is checked first, so the conversion sees only spellings JSON allows; a number it
  // reports an error for is still refused.
  if (!IsJsonNumber(text)) return std::nullopt;
  double value = 0;
  const auto result = numbers::FromChars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return Scalar(value);
}

namespace {
constexpr std::string_view kBlank = " \t\r\n";

// The text of the JSON string that opens `text`, quotes included; empty when it does not close.
std::string_view StringToken(std::string_view text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    // The character after a backslash is stepped over, so an escaped quote does not end the token.
    if (text[i] == '\\')
      ++i;
    else if (text[i] == '"')
      return text.substr(0, i + 1);
  }
  return {};
}
}  // namespace

// The values are views into the caller's text, which must outlive the map; the names are unescaped
// copies. Each turn of the loop takes one name, colon, value and the comma or brace after it.
std::optional<std::map<std::string, std::string_view, std::less<>>> ParseFlatObject(
    std::string_view text) {
  std::map<std::string, std::string_view, std::less<>> members;
  // When only blanks are left the search gives npos, and min turns that into removing everything.
  auto skip = [&] { text.remove_prefix(std::min(text.size(), text.find_first_not_of(kBlank))); };
  skip();
  if (text.empty() || text.front() != '{') return std::nullopt;
  text.remove_prefix(1);
  skip();
  if (!text.empty() && text.front() == '}') {
    text.remove_prefix(1);
    skip();
    return text.empty() ? std::optional(members) : std::nullopt;
  }
  while (true) {
    const std::string_view key = StringToken(text);
    auto name = key.empty() ? std::nullopt : ParseScalar(key);
    if (!name) return std::nullopt;
    text.remove_prefix(key.size());
    skip();
    if (text.empty() || text.front() != ':') return std::nullopt;
    text.remove_prefix(1);
    skip();
    // A string is cut at its closing quote, since it may hold commas and braces; anything else
    // runs to the next comma or brace. A nested [1,2] is thus cut to "[1", which ParseScalar
    // refuses.
    std::string_view value = !text.empty() && text.front() == '"'
                                 ? StringToken(text)
                                 : text.substr(0, text.find_first_of(",}"));
    text.remove_prefix(value.size());
    value = value.substr(0, value.find_last_not_of(kBlank) + 1);
    if (value.empty() || !ParseScalar(value)) return std::nullopt;
    if (!members.emplace(std::get<std::string>(*name), value).second) return std::nullopt;
    skip();
    if (text.empty()) return std::nullopt;
    const char next = text.front();
    text.remove_prefix(1);
    skip();
    if (next == '}') return text.empty() ? std::optional(members) : std::nullopt;
    // After a comma a name must follow, so {"a":1,} is refused on the next turn.
    if (next != ',') return std::nullopt;
  }
}

}  // namespace engine::json
