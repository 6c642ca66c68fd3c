// The scripting console: one command in, exactly one line out. It drives the real scenes on
// the in-memory host so a game can be replayed exactly.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/partita_locale.h"

namespace risveglio::console {

class Console {
 public:
  Console();
  explicit Console(platform::SettingsStore& store);

  // The answer to one command line, without its line break.
  std::string Execute(std::string_view line);

  PartitaLocale& partita() { return partita_; }

 private:
  std::string Seed(std::string_view args);
  std::string Roll(std::string_view args);
  std::string Today(std::string_view args);
  std::string Store(std::string_view args);
  std::string Load(std::string_view args);
  std::string Frame(std::string_view args);
  std::string Press(std::string_view args);
  std::string Slide(std::string_view args);
  std::string Get(std::string_view args);
  std::string Set(std::string_view args);
  std::string Widget(std::string_view args);
  std::string Popups(std::string_view args);
  std::string Achievements(std::string_view args);
  std::string Log(std::string_view args);
  std::string Text(std::string_view args);
  std::string Services(std::string_view args);
  std::string Video(std::string_view args);
  std::string Aspect(std::string_view args);
  std::string Starts(std::string_view args);
  std::string Journal(std::string_view args);
  std::string History(std::string_view args);
  std::string Record(std::string_view args);
  std::string Replay(std::string_view args);
  std::string Explain(std::string_view args);

  struct Popup {
    int kind;
    std::string text;
  };

  void WatchPopups();

  PartitaLocale partita_;
  std::vector<Popup> popups_;
  std::size_t reports_seen_ = 0;
  std::size_t scores_seen_ = 0;
};

}  // namespace risveglio::console
