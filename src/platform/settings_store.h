// The device's persistent key-value store. A key holds one int, float or string; reading a key
// as another type than it holds gives the fallback, as if the key were absent.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using SettingValue = std::variant<int, float, std::string>;
using Settings = std::map<std::string, SettingValue, std::less<>>;

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteAll() = 0;
  // Makes everything written so far durable at once: a save is all or nothing.
  virtual void Save() = 0;
  // Every key with its value, in key order (tools: the console's store dump).
  virtual Settings Entries() const = 0;
  // True once nothing will read the store again (the simulator's, once its game runs): a save
  // into it would be work for nobody.
  virtual bool Unread() const { return false; }
};

}  // namespace platform
