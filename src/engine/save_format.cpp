/*
 * Writes a settings store as text lines and reads such text back. EncodeSave frames the key lines
 * with a header and a closing count. DecodeSave checks that whole frame before it looks at an
 * entry, so a bad frame gives nothing, while a bad entry inside a good frame is dropped alone.
 * SaveVersion reads the header for DecodeSave, and for callers that only need to know which
 * version they hold.
 */
#include "engine/save_format.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/json.h"
#include "numbers/float_chars.h"

namespace engine {

namespace {

constexpr std::string_view kMagic = "risveglio-save ";
constexpr std::string_view kEnd = "end ";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A document as an editor may have saved it again: a byte order mark first is no part of it.
std::string_view WithoutMark(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

// The number must fill the whole text: for "12x" the reading stops at the x, short of the end, and
// the result is empty, as it is for no text.
template <class T>
std::optional<T> Parse(std::string_view text) {
  T value{};
  const auto result = numbers::FromChars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
    return std::nullopt;
  return value;
}

// The length of the JSON string that opens `line`, quotes included.
std::optional<std::size_t> QuotedLength(std::string_view line) {
  if (line.empty() || line.front() != '"') return std::nullopt;
  for (std::size_t i = 1; i < line.size(); ++i) {
    // Skipping the character after a backslash keeps an escaped quote from ending the string:
    // "a\"b" gives 6, not 4. A backslash at the very end runs past the line and finds no length.
    if (line[i] == '\\')
      ++i;
    else if (line[i] == '"')
      return i + 1;
  }
  return std::nullopt;
}

std::optional<platform::SettingValue> ParseValue(std::string_view type, std::string_view text) {
  if (type == "int") {
    if (auto value = Parse<int>(text)) return *value;
  } else if (type == "float") {
    // JSON's number grammar first: from_chars alone would take "inf" and "nan".
    const auto number = json::ParseScalar(text);
    if (number && std::holds_alternative<double>(*number)) {
      // Read again from the text, since narrowing the double would round a second time. A number
      // such as 1e39 fits a double but no float, so the key is dropped whether the reading fails
      // or gives infinity.
      auto value = Parse<float>(text);
      if (value && std::isfinite(*value)) return *value;
    }
  } else if (type == "string") {
    const auto parsed = json::ParseScalar(text);
    if (parsed && std::holds_alternative<std::string>(*parsed))
      return std::get<std::string>(*parsed);
  }
  return std::nullopt;
}

// One key line: `"KEY" TYPE VALUE`.
void ReadEntry(std::string_view line, platform::Settings& settings) {
  // Each early return drops this line alone; DecodeSave has already counted it, so the rest of the
  // save still loads.
  if (line.size() > kLongestEntry) return;
  const auto length = QuotedLength(line);
  if (!length) return;
  const auto key = json::ParseScalar(line.substr(0, *length));
  if (!key || !std::holds_alternative<std::string>(*key)) return;
  const std::string_view rest = line.substr(*length);
  if (rest.empty() || rest.front() != ' ') return;
  const std::string_view typed = rest.substr(1);
  // For "GIORNO" int 30 the key takes 8 characters and the first blank after the type splits "int"
  // from "30". Later blanks belong to the value, so a string may contain them.
  const auto blank = typed.find(' ');
  if (blank == std::string_view::npos) return;
  if (auto value = ParseValue(typed.substr(0, blank), typed.substr(blank + 1)))
    settings.insert_or_assign(std::get<std::string>(*key), std::move(*value));
}

}  // namespace

std::string EncodeSave(const platform::Settings& settings) {
  std::string out(kMagic);
  out += std::to_string(kSaveFormatVersion) + "\n";
  for (const auto& [key, value] : settings) {
    out += json::Quote(key);
    // The last branch takes whatever is neither int nor float for a string, and std::get throws if
    // it is not. A new kind of value needs a branch here and one in ParseValue.
    if (const int* i = std::get_if<int>(&value))
      out += " int " + std::to_string(*i);
    else if (const float* f = std::get_if<float>(&value))
      out += " float " + json::Number(*f);
    else
      out += " string " + json::Quote(std::get<std::string>(value));
    out += '\n';
  }
  out += std::string(kEnd) + std::to_string(settings.size()) + "\n";
  return out;
}

std::optional<platform::Settings> DecodeSave(std::string_view text) {
  if (text.size() > kLargestSave) return std::nullopt;
  text = WithoutMark(text);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Line ends of either kind: the game writes no carriage return of its own (a text's is
    // escaped), so one before a line break is an editor's.
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    // The break after the last line leaves no text and so adds no line. A blank line after the end
    // line does count as the last one, and the document is refused.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  // At least two lines must exist before front and back are read, and before 2 is taken from the
  // unsigned size below.
  if (lines.size() < 2 || !lines.front().starts_with(kMagic) || !lines.back().starts_with(kEnd))
    return std::nullopt;
  if (SaveVersion(lines.front()) != kSaveFormatVersion) return std::nullopt;
  const std::size_t entries = lines.size() - 2;
  // An unreadable count is an empty optional, which equals no number, so it fails here too. Five
  // lines need "end 3".
  if (Parse<std::size_t>(lines.back().substr(kEnd.size())) != entries) return std::nullopt;
  platform::Settings settings;
  for (std::size_t i = 1; i <= entries; ++i) ReadEntry(lines[i], settings);
  return settings;
}

// Takes a whole document or just its first line. Any readable number is returned, also one
// DecodeSave would refuse.
std::optional<int> SaveVersion(std::string_view text) {
  text = WithoutMark(text);
  if (!text.starts_with(kMagic)) return std::nullopt;
  std::string_view first = text.substr(0, text.find('\n'));
  if (first.ends_with('\r')) first.remove_suffix(1);
  return Parse<int>(first.substr(kMagic.size()));
}

}  // namespace engine
