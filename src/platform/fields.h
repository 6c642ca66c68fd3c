// The named fields of a component, so tools (the console, tests) can read and write them by
// the names the game uses.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/date.h"

namespace platform {

using FieldRef = std::variant<float*, int*, bool*, std::string*, Date*, std::vector<int>*,
                              std::vector<std::string>*, std::array<std::string, 10>*>;

class Fields {
 public:
  struct Entry {
    std::string name;
    FieldRef field;
  };

  template <class T>
  void Add(std::string_view name, T& field) {
    entries_.push_back({std::string(name), &field});
  }
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace platform
