/*
 * Builds, searches, writes and parses the JSON tree. Writing walks the tree recursively and
 * appends to one string, with the depth passed down as the indent. Parsing goes the other way
 * through Reader, which moves one offset over the text and builds containers with the same Set and
 * Push that callers use. A parse failure travels up as an empty optional, with its message kept in
 * the reader until Parse hands it over.
 */
#include "apps/sim/json_value.h"

#include <charconv>
#include <cmath>

#include "engine/json.h"

namespace risveglio::sim {

// The returned reference points into the member vector, so adding another member to this object
// may invalidate it.
Value& Value::Set(std::string_view key, Value value) {
  // A value of another kind is dropped and becomes an empty object, so Set on a fresh null value
  // starts one.
  if (!object()) data_ = Object{};
  auto& members = std::get<Object>(data_);
  for (auto& [name, member] : members)
    if (name == key) return member = std::move(value);
  members.emplace_back(std::string(key), std::move(value));
  return members.back().second;
}

const Value* Value::Find(std::string_view key) const {
  if (const Object* members = object())
    for (const auto& [name, member] : *members)
      if (name == key) return &member;
  return nullptr;
}

const Value* Value::At(std::initializer_list<std::string_view> path) const {
  // An empty path gives the value itself. A step through something that is not an object ends in
  // null, because Find does.
  const Value* at = this;
  for (std::string_view key : path)
    if (at = at->Find(key); at == nullptr) return nullptr;
  return at;
}

void Value::Push(Value value) {
  if (!array()) data_ = Array{};
  std::get<Array>(data_).push_back(std::move(value));
}

namespace {

// True for an empty array too, which is therefore written as [] without a line break.
bool Flat(const Value::Array& items) {
  for (const Value& item : items)
    if (item.array() || item.object()) return false;
  return true;
}

void NewLine(std::string& out, int indent) {
  out += '\n';
  out.append(std::size_t(indent) * 2, ' ');
}

}  // namespace

void Value::WriteTo(std::string& out, int indent) const {
  if (isNull()) {
    out += "null";
  } else if (const bool* b = flag()) {
    out += *b ? "true" : "false";
  } else if (const double* n = number()) {
    out += engine::json::Number(*n);
  } else if (const std::string* s = text()) {
    out += engine::json::Quote(*s);
  } else if (const Array* items = array()) {
    // One nested array or object puts all the items on lines of their own; otherwise they follow
    // each other with bare commas.
    const bool flat = Flat(*items);
    out += '[';
    for (std::size_t i = 0; i < items->size(); ++i) {
      if (i > 0) out += ',';
      if (!flat) NewLine(out, indent + 1);
      (*items)[i].WriteTo(out, indent + 1);
    }
    if (!flat && !items->empty()) NewLine(out, indent);
    out += ']';
  } else {
    // The other kinds have been ruled out by now, so object() cannot be null here.
    const Object& members = *object();
    out += '{';
    for (std::size_t i = 0; i < members.size(); ++i) {
      if (i > 0) out += ',';
      NewLine(out, indent + 1);
      out += engine::json::Quote(members[i].first);
      out += ": ";
      members[i].second.WriteTo(out, indent + 1);
    }
    if (!members.empty()) NewLine(out, indent);
    out += '}';
  }
}

std::string Value::Write() const {
  std::string out;
  WriteTo(out, 0);
  // The final line break belongs to the format: code that wants the bare value has to take it off.
  out += '\n';
  return out;
}

namespace {

// Recursive descent over the whole grammar; the reports nest only a few levels deep.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<Value> Document() {
    std::optional<Value> value = Element();
    Blanks();
    // Blanks after the value are accepted, anything else is an error; this check is what rejects a
    // second value after the first.
    if (value && at_ != text_.size()) return Fail("text after the document");
    return value;
  }
  const std::string& error() const { return error_; }

 private:
  std::optional<Value> Fail(std::string_view what) {
    // Keeps the first message, which was made where the parse stopped and has the most exact
    // offset.
    if (error_.empty()) error_ = std::string(what) + " at offset " + std::to_string(at_);
    return std::nullopt;
  }
  void Blanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
  }
  bool Take(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
    return false;
  }
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  std::optional<Value> Element() {
    // Bounds the recursion, and with it the stack: 64 nested values are accepted, and the 65th
    // fails.
    if (++depth_ > 64) return Fail("too deep");
    std::optional<Value> value = Plain();
    --depth_;
    return value;
  }

  std::optional<Value> Plain() {
    Blanks();
    if (at_ == text_.size()) return Fail("unexpected end");
    const char c = text_[at_];
    if (c == '{') return Members();
    if (c == '[') return Items();
    if (c == '"') {
      std::optional<std::string> s = String();
      if (!s) return std::nullopt;
      return Value(std::move(*s));
    }
    if (Word("true")) return Value(true);
    if (Word("false")) return Value(false);
    if (Word("null")) return Value();
    double number = 0;
    // from_chars skips no blanks and ignores the locale, so a decimal point is read the same
    // everywhere. It also ends the chain of cases: in "[1,]" the closing bracket arrives here and
    // fails as "not a value" at offset 3.
    const auto result = std::from_chars(text_.data() + at_, text_.data() + text_.size(), number);
    if (result.ec != std::errc()) return Fail("not a value");
    at_ = std::size_t(result.ptr - text_.data());
    return Value(number);
  }

  // Finds the closing quote only, then gives the slice with both quotes to ParseScalar, which
  // decodes the escapes.
  std::optional<std::string> String() {
    const std::size_t start = at_++;
    for (bool escaped = false; at_ < text_.size(); ++at_) {
      if (escaped) {
        escaped = false;
      } else if (text_[at_] == '\\') {
        escaped = true;
      } else if (text_[at_] == '"') {
        ++at_;
        auto scalar = engine::json::ParseScalar(text_.substr(start, at_ - start));
        if (auto* s = scalar ? std::get_if<std::string>(&*scalar) : nullptr) return *s;
        Fail("bad string");
        return std::nullopt;
      }
    }
    Fail("unterminated string");
    return std::nullopt;
  }

  std::optional<Value> Items() {
    ++at_;
    Value items(Value::Array{});
    // The empty array is handled first, because the loop below requires an item before it looks
    // for a comma or bracket.
    if (Take(']')) return items;
    do {
      std::optional<Value> item = Element();
      if (!item) return std::nullopt;
      items.Push(std::move(*item));
    } while (Take(','));
    if (!Take(']')) return Fail("expected ] or ,");
    return items;
  }

  std::optional<Value> Members() {
    ++at_;
    Value members = Value::MakeObject();
    if (Take('}')) return members;
    do {
      Blanks();
      if (at_ == text_.size() || text_[at_] != '"') return Fail("expected a member name");
      std::optional<std::string> key = String();
      if (!key) return std::nullopt;
      if (!Take(':')) return Fail("expected :");
      std::optional<Value> member = Element();
      if (!member) return std::nullopt;
      // Set replaces an earlier member of the same name, so a repeated key keeps its first place
      // and its last value.
      members.Set(*key, std::move(*member));
    } while (Take(','));
    if (!Take('}')) return Fail("expected } or ,");
    return members;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int depth_ = 0;
  std::string error_;
};

}  // namespace

std::optional<Value> Value::Parse(std::string_view text, std::string* error) {
  Reader reader(text);
  std::optional<Value> value = reader.Document();
  if (!value && error) *error = reader.error();
  return value;
}

double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // With 4 decimals, 2.71828 becomes 27182.8, rounds to 27183 and gives 2.7183.
  const double rounded = std::round(value * scale) / scale;
  // A small negative such as -0.00003 rounds to negative zero, which compares equal to 0 and is
  // replaced by it.
  return rounded == 0 ? 0 : rounded;  // no "-0"
}

}  // namespace risveglio::sim
