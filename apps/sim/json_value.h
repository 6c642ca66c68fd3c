// A JSON document as a tree: the report is built as one, written as text, read back for the
// comparison page and the golden file. Members keep the order they were added in, so the same
// report always gives the same bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace risveglio::sim {

class Value {
 public:
  using Array = std::vector<Value>;
  using Object = std::vector<std::pair<std::string, Value>>;

  Value() = default;
  Value(bool flag) : data_(flag) {}
  Value(double number) : data_(number) {}
  Value(int number) : data_(double(number)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(Array items) : data_(std::move(items)) {}
  static Value MakeObject() { return Value(Object{}); }

  bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
  const double* number() const { return std::get_if<double>(&data_); }
  const std::string* text() const { return std::get_if<std::string>(&data_); }
  const bool* flag() const { return std::get_if<bool>(&data_); }
  const Array* array() const { return std::get_if<Array>(&data_); }
  const Object* object() const { return std::get_if<Object>(&data_); }

  // Object members: Set adds or replaces one, Find reads one (null when absent or not an
  // object), and `At` follows a path of member names.
  Value& Set(std::string_view key, Value value);
  const Value* Find(std::string_view key) const;
  const Value* At(std::initializer_list<std::string_view> path) const;
  double NumberOr(double fallback) const { return number() ? *number() : fallback; }
  // Array items.
  void Push(Value value);

  // Two-space indentation, arrays of plain numbers and strings on one line.
  std::string Write() const;
  // The document a text holds, or nothing with `error` set to what is wrong and where.
  static std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);

 private:
  explicit Value(Object members) : data_(std::move(members)) {}
  void WriteTo(std::string& out, int indent) const;

  std::variant<std::monostate, bool, double, std::string, Array, Object> data_;
};

// A number rounded to a fixed count of decimals, so that reports stay readable and equal
// across compilers that round the last bit differently.
double Rounded(double value, int decimals = 4);

}  // namespace risveglio::sim
