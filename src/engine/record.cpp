/*
 * Turns a game's record into one line of JSON and back. Writing goes from EncodeRecord over text
 * that AppendInput has built token by token; reading goes from DecodeRecord through ReadInputs to
 * ReadToken, and a failure at any step makes the whole result empty. The two directions share the
 * escaping rule and the test for which kinds carry an index, so a change to one side must be
 * matched on the other.
 */
#include "engine/record.h"

#include <charconv>

#include "engine/json.h"
#include "engine/save_format.h"
#include "numbers/float_chars.h"

namespace engine {

namespace {

using Kind = RecordedInput::Kind;

constexpr std::string_view kHex = "0123456789ABCDEF";

// The space is left out because it separates tokens, the percent sign because it starts an escape,
// and the quote and backslash because EncodeRecord puts the inputs between JSON quotes unchanged.
// The unsigned parameter makes bytes above 127 compare greater than '~', so they are escaped too.
bool Kept(unsigned char c) {
  return c > ' ' && c <= '~' && c != '%' && c != '"' && c != '\\';
}

// For example "A B" becomes "A%20B": the space is 0x20, whose high half is 2 and low half 0.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (Kept(byte)) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
}

// Strict on purpose: a byte that AppendEscaped would have escaped is refused when it stands bare,
// so damage shows up here.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      if (!Kept(static_cast<unsigned char>(text[i]))) return std::nullopt;
      out += text[i];
      continue;
    }
    // Both digits must exist: in "%4" the size is 2 and i + 2 is 2, so the text is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    // Only capital digits are found in kHex, so "%2f" is refused while "%2F" gives a slash.
    const auto high = kHex.find(text[i + 1]), low = kHex.find(text[i + 2]);
    if (high == std::string_view::npos || low == std::string_view::npos) return std::nullopt;
    out += char((high << 4) | low);
    i += 2;
  }
  return out;
}

// A whole number at the front of `text`, taken off it; nothing when none is there.
template <class T>
std::optional<T> TakeNumber(std::string_view& text) {
  T value{};
  // from_chars skips no blanks and fails on overflow, but it does accept a minus sign, so callers
  // check for negative results themselves.
  const auto end = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end.ec != std::errc() || end.ptr == text.data()) return std::nullopt;
  text.remove_prefix(std::size_t(end.ptr - text.data()));
  return value;
}

bool HasIndex(Kind kind) {
  return kind == Kind::kPress || kind == Kind::kSlide;
}

// Takes the token apart from the front: frames, kind letter, index, argument. `previous` is the
// tick of the input before, so the result holds an absolute tick.
std::optional<RecordedInput> ReadToken(std::string_view token, long long previous) {
  RecordedInput input;
  long long since = 0;
  // Without a leading digit the input came on the same tick as the one before it. A minus sign is
  // taken for the kind and refused below.
  if (!token.empty() && token.front() >= '0' && token.front() <= '9') {
    auto frames = TakeNumber<long long>(token);
    // With at most 2^40 frames per token, the running tick could reach the limit of long long only
    // after about 2^23 such tokens.
    if (!frames || *frames < 0 || *frames > (1LL << 40)) return std::nullopt;
    since = *frames;
  }
  if (token.empty()) return std::nullopt;
  input.tick = previous + since;
  // Any character can be held by the enum, whose underlying type is char; the switch then lets
  // only the known letters through.
  input.kind = Kind(token.front());
  token.remove_prefix(1);
  switch (input.kind) {
    case Kind::kPress:
    case Kind::kSlide:
    case Kind::kReward:
    case Kind::kClosed:
    case Kind::kFailed:
    case Kind::kContinued:
    case Kind::kContinuedInFrame:
      break;
    default:
      return std::nullopt;
  }
  if (HasIndex(input.kind)) {
    auto index = TakeNumber<int>(token);
    if (!index || *index < 0) return std::nullopt;
    input.index = *index;
  }
  // A bare "=" gives an empty argument, so "p3=" and "p3" read the same.
  const bool carries = !token.empty() && token.front() == '=';
  if (carries) {
    auto argument = Unescaped(token.substr(1));
    if (!argument) return std::nullopt;
    input.argument = std::move(*argument);
  } else if (!token.empty()) {
    return std::nullopt;
  }
  const bool valued = input.kind == Kind::kSlide || input.kind == Kind::kReward;
  // A slide must have a value, a press or a reward may have an argument, and the other kinds must
  // have none.
  if ((input.kind == Kind::kSlide && !carries) || (carries && !HasIndex(input.kind) && !valued))
    return std::nullopt;
  // The number is only checked here; the argument stays text.
  if (valued && carries && !numbers::ParseNumber<double>(input.argument)) return std::nullopt;
  return input;
}

// A missing member, one that does not parse and one that is not a string, such as null, all give
// nothing.
std::optional<std::string> Text(const std::map<std::string, std::string_view, std::less<>>& members,
                                std::string_view name) {
  auto it = members.find(name);
  if (it == members.end()) return std::nullopt;
  auto value = json::ParseScalar(it->second);
  const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? std::optional(*text) : std::nullopt;
}

}  // namespace

void AppendInput(std::string& inputs, long long since, Kind kind, int index,
                 std::string_view argument) {
  if (!inputs.empty()) inputs += ' ';
  if (since > 0) inputs += std::to_string(since);
  inputs += char(kind);
  if (HasIndex(kind)) inputs += std::to_string(index);
  // A slide gets its "=" even with an empty argument, since ReadToken refuses a slide without one.
  if (!argument.empty() || kind == Kind::kSlide) {
    inputs += '=';
    AppendEscaped(inputs, argument);
  }
}

// Empty text is a valid record without inputs and gives an empty list. Each token's tick builds on
// the last: "312p14 5p3" gives ticks 312 and 317.
std::optional<std::vector<RecordedInput>> ReadInputs(std::string_view inputs) {
  std::vector<RecordedInput> read;
  long long tick = 0;
  while (!inputs.empty()) {
    // On the last token `end` is npos and substr takes all that remains. Two spaces in a row give
    // an empty token, which ReadToken refuses.
    const auto end = inputs.find(' ');
    auto input = ReadToken(inputs.substr(0, end), tick);
    if (!input) return std::nullopt;
    tick = input->tick;
    read.push_back(std::move(*input));
    if (end == std::string_view::npos) break;
    inputs.remove_prefix(end + 1);
    if (inputs.empty()) return std::nullopt;  // a space that ends the text
  }
  return read;
}

std::string EncodeRecord(const Record& record) {
  return EncodeRecord(record, record.ticks, record.inFrame);
}

std::string EncodeRecord(const Record& record, long long ticks, bool inFrame) {
  std::string out = "{\"record\":" + std::to_string(kRecordFormatVersion) +
                    ",\"core\":" + json::Quote(record.core);
  // This short form carries neither ticks nor store, and DecodeRecord stops after the reason when
  // it meets it.
  if (!record.unplayable.empty())
    return out + ",\"seed\":null,\"inputs\":\"\",\"replayable\":false,\"reason\":" +
           json::Quote(record.unplayable) + '}';
  out += ",\"seed\":" + std::to_string(record.seed);
  out += ",\"start\":" + json::Quote(platform::FormatShortDate(record.start));
  // The save document is nested as a JSON string, so reading it takes two steps: Text removes the
  // quoting, then DecodeSave reads the settings.
  out += ",\"store\":" + json::Quote(EncodeSave(record.store));
  out += ",\"inputs\":\"";
  out += record.inputs;  // nothing in it needs escaping
  out += "\",\"ticks\":" + std::to_string(ticks);
  out += inFrame ? ",\"taken\":\"frame\"}" : ",\"taken\":\"between\"}";
  return out;
}

std::optional<Record> DecodeRecord(std::string_view text) {
  const auto members = json::ParseFlatObject(text);
  if (!members) return std::nullopt;
  auto number = [&](std::string_view name) -> std::string_view {
    auto it = members->find(name);
    return it == members->end() ? std::string_view{} : it->second;
  };
  // A missing version compares unequal as well, so it is refused like a different one.
  if (numbers::ParseNumber<int>(number("record")) != kRecordFormatVersion) return std::nullopt;
  Record record;
  auto core = Text(*members, "core");
  if (!core) return std::nullopt;
  record.core = std::move(*core);
  if (number("replayable") == "false") {
    auto reason = Text(*members, "reason");
    // The reason must not be empty, because an empty `unplayable` means the game can be replayed.
    record.unplayable = reason && !reason->empty() ? *reason : "not replayable";
    return record;
  }
  auto seed = numbers::ParseNumber<std::uint64_t>(number("seed"));
  auto start = Text(*members, "start");
  auto date = start ? platform::ParseShortDate(*start) : std::nullopt;
  auto store = Text(*members, "store");
  auto settings = store ? DecodeSave(*store) : std::nullopt;
  auto inputs = Text(*members, "inputs");
  auto ticks = numbers::ParseNumber<long long>(number("ticks"));
  auto taken = Text(*members, "taken");
  if (!seed || !date || !settings || !inputs || !ticks || *ticks < 0 || !taken ||
      (*taken != "frame" && *taken != "between"))
    return std::nullopt;
  // Parsed only to check it, as the record keeps the text. Ticks never decrease from token to
  // token, so comparing the last one covers them all.
  const auto read = ReadInputs(*inputs);
  // Every input came before the record was taken.
  if (!read || (!read->empty() && read->back().tick > *ticks)) return std::nullopt;
  record.seed = *seed;
  record.start = *date;
  record.store = std::move(*settings);
  record.inputs = std::move(*inputs);
  record.ticks = *ticks;
  record.inFrame = *taken == "frame";
  return record;
}

}  // namespace engine
