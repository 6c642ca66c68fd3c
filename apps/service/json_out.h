// Writing the service's answers: a JSON object built member by member; Done ends it once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace risveglio::service {

class JsonObject {
 public:
  JsonObject& Text(std::string_view name, std::string_view value) {
    Name(name);
    engine::json::AppendQuoted(out_, value);
    return *this;
  }
  JsonObject& Int(std::string_view name, std::int64_t value) {
    Name(name);
    out_ += std::to_string(value);
    return *this;
  }
  JsonObject& Flag(std::string_view name, bool value) {
    Name(name);
    out_ += value ? "true" : "false";
    return *this;
  }
  // A value already written as JSON.
  JsonObject& Raw(std::string_view name, std::string_view json) {
    Name(name);
    out_ += json;
    return *this;
  }
  std::string Done() {
    out_ += '}';
    return std::move(out_);
  }

 private:
  void Name(std::string_view name) {
    if (out_.size() > 1) out_ += ',';
    engine::json::AppendQuoted(out_, name);
    out_ += ':';
  }
  std::string out_ = "{";
};

// A JSON array of values already written as JSON.
class JsonArray {
 public:
  JsonArray& Raw(std::string_view json) {
    if (out_.size() > 1) out_ += ',';
    out_ += json;
    return *this;
  }
  bool Empty() const { return out_.size() == 1; }
  std::string Done() {
    out_ += ']';
    return std::move(out_);
  }

 private:
  std::string out_ = "[";
};

}  // namespace risveglio::service
