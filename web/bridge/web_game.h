// The game as the browser plays it, standing in for a phone's engine host: the real two scenes
// on the browser's storage, the page's date, a seeded random source, the local game service
// (its unlocks and best score in a storage value of their own) and the local video service
// (the page plays the "video"), fed by the page's clock at a fixed 60 Hz tick.
// It draws nothing: the page redraws from TakeChanges(). It reaches no network.
#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <string>

#include "browser_store.h"
#include "engine/game.h"
#include "engine/local_hosts.h"
#include "engine/scripted_random.h"

namespace web {

class WebGame {
 public:
  // `page`: read(key), write(key, text) for the storage, `seed` (a number) and `today`
  // ("yyyy-MM-dd", the device's local date).
  explicit WebGame(emscripten::val page);

  // Runs as many ticks as `milliseconds` of real time ask (a long gap, such as a tab in the
  // background, is not made up), times the speed; returns how many ran.
  int Advance(double milliseconds);
  void SetSpeed(int speed);
  int speed() const { return speed_; }
  // Empty when done, else "error: …".
  std::string Press(const std::string& control, const std::string& argument);
  std::string Slide(const std::string& slider, double value);
  // Whether the loaded scene binds this control (tools check the page's buttons with it).
  bool HasControl(const std::string& control) const;
  // The screen's width over height, for the scene's cameras; they hear of it again only when
  // it or the scene changes.
  void SetAspect(double aspect);
  void SetToday(const std::string& today);

  // JSON: the changes since the last call (changes.h), and the host's own state:
  // {"scene":1,"load":3,"quit":false,"video":false,"language":"ITA","achievementScreens":0,
  //  "leaderboardScreens":0,"changes":{…}}
  std::string TakeFrame();
  // Drains the diagnostic log: a JSON array of lines.
  std::string TakeLog();
  // The player finished watching the shown video (reward, then close) or closed it early.
  void FinishVideo(bool watched);
  // The achievements (table order) with their service identifiers and whether unlocked, and
  // the best score: {"achievements":[{"key":"Novizio","constant":"…","unlocked":true},…],
  // "best":42}
  std::string Achievements() const;
  // The range of each statistic's slider, from the statistic table, for the page's gauges:
  // {"GameManager.aria":[0,100],…}
  std::string Ranges() const;

 private:
  engine::MemoryLog log_;
  BrowserStore store_;
  BrowserStore service_store_;
  engine::ScriptedRandom random_;
  engine::FixedDate date_;
  engine::LocalGameService games_;
  engine::LocalVideoService videos_;
  engine::Game game_;
  int loads_ = 0;
  int drawn_load_ = -1;
  int speed_ = 1;
  double pending_ms_ = 0;
};

}  // namespace web
