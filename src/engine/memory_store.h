// The settings store held in memory (tests, the console, the simulator), standing in for the
// device's persistent store. Left out: durability; Save() does nothing, and nothing outlives
// the process.
#pragma once

#include <string>

#include "platform/settings_store.h"

namespace engine {

using StoredValue = platform::SettingValue;

class MemoryStore : public platform::SettingsStore {
 public:
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  int GetInt(std::string_view key, int fallback) const override { return Get(key, fallback); }
  float GetFloat(std::string_view key, float fallback) const override { return Get(key, fallback); }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    return Get(key, std::string(fallback));
  }
  void SetInt(std::string_view key, int value) override { Put(key, value); }
  void SetFloat(std::string_view key, float value) override { Put(key, value); }
  void SetString(std::string_view key, std::string_view value) override {
    // In place when the key holds a text already: a save rewrites long texts every time.
    auto it = values_.find(key);
    if (it != values_.end())
      if (auto* text = std::get_if<std::string>(&it->second)) return void(text->assign(value));
    Put(key, std::string(value));
  }
  void DeleteAll() override { values_.clear(); }
  void Save() override {}
  platform::Settings Entries() const override { return values_; }

  const platform::Settings& values() const { return values_; }
  void Replace(platform::Settings values) { values_ = std::move(values); }
  // From now on nothing reads this store: saves into it are skipped.
  void NothingReadsAgain() { unread_ = true; }
  // Until the next NothingReadsAgain, a save into it is read (a replay's continuation).
  void ReadAgain() { unread_ = false; }
  bool Unread() const override { return unread_; }

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : fallback;
  }
  void Put(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
      values_.emplace(std::string(key), std::move(value));
    else
      it->second = std::move(value);
  }

  platform::Settings values_;
  bool unread_ = false;
};

}  // namespace engine
