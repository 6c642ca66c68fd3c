// The game as the browser plays it, standing in for a phone's engine host: the real two scenes
// on the browser's storage, the page's date, a seeded random source, the local game service
// (its unlocks and best score in a storage value of their own) and the local video service
// (the page plays the "video"), fed by the page's clock at a fixed 60 Hz tick.
// It draws nothing: the page redraws from TakeChanges(). It reaches no network.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "browser_store.h"
#include "changes.h"
#include "engine/game.h"
#include "engine/local_hosts.h"
#include "engine/scripted_random.h"

namespace web {

// The language of the game saved in the page's storage ("ITA" or "ENG"), read without playing
// it: what the page says before the game starts. Empty when none is saved (the game then starts
// in Italian, or in the language the page's title menu was left in).
std::string SavedLanguage(int host);

// Takes `file` (the build's testi-ITA.bin or testi-ENG.bin, as the page fetched it) as the texts
// of `language`: the WebAssembly carries the keys only, and a language reads once installed.
// Empty when done, else why the file was refused (text::InstallaLingua).
std::string InstallTexts(const std::string& language, std::string file);
// Whether the texts of `language` are installed.
bool HasTexts(const std::string& language);

class WebGame {
 public:
  // `host`: the page's storage (page.h); `seed` the random source's, `today` the device's local
  // date ("yyyy-MM-dd").
  WebGame(int host, double seed, const std::string& today);

  // Runs as many ticks as `milliseconds` of real time ask (a long gap, such as a tab in the
  // background, is not made up), times the speed; returns how many ran.
  int Advance(double milliseconds);
  // 1, 2 or 4, the speeds the page offers; any other value sets 1.
  void SetSpeed(int speed);
  int speed() const { return speed_; }
  // Empty when done, else "error: …". The title menu's language button, while the other
  // language's texts are not installed, changes nothing and answers "error: no texts of …".
  std::string Press(const std::string& control, const std::string& argument);
  std::string Slide(const std::string& slider, double value);
  // Whether the loaded scene binds this control (tools check the page's buttons with it).
  bool HasControl(const std::string& control) const;
  // The screen's width over height, for the scene's cameras; they hear of it again only when
  // it or the scene changes.
  void SetAspect(double aspect);
  void SetToday(const std::string& today);

  // JSON: the records of what changed since the last call (changes.h), after those of the
  // host's own state, the object -1, when it changed: scene (the loaded scene's index: the
  // page starts again, a full snapshot follows), quit, video (a video is showing), language
  // ("ITA" or "ENG"), achievementScreens and leaderboardScreens (how many times the game asked
  // for them so far), unlocks (how many achievements are unlocked), signedIn (the game service's
  // player), week (whether this week's decision is spent, and the day the next one opens,
  // "dd/MM/yyyy", empty outside a game), popup (an info pop-up asked for: its kind, 1 red, 2
  // yellow, any other green, and its text; one record each, in order) and log (a line of the
  // diagnostic log, one record each).
  //   [[-1,"video",true],[12,"rotation",0,359.9,0]]
  std::string TakeFrame();
  // A new game of the same player, from the end of this one: the title menu, then a new game
  // of the same sex and difficulty, as the menu's own buttons start one. Empty when done, else
  // "error: …".
  std::string Again();
  // The title menu's language ("ITA" or "ENG"), as its language button would set it; nothing
  // outside the title menu, or while that language's texts are not installed.
  void SetMenuLanguage(const std::string& language);
  // The player finished watching the shown video (reward, then close) or closed it early.
  void FinishVideo(bool watched);
  // Writes again what a failed save left pending; true once the storage holds it all.
  bool Flush();
  // Saves the game now, as its own autosave would (the page is being hidden or closed), unless
  // it is over; true once the storage holds it all.
  bool SaveNow();
  // What the saved game started from: "latest", "previous" (the latest save did not read),
  // "unreadable", "dropped" (damaged and larger than any save: not kept), "later" (a later
  // version's save, never written over) or "nothing".
  std::string SaveFound() const;
  // The saved game as a document (save_format.h), empty when there is no game to continue.
  std::string ExportSave() const;
  // Takes `document` as the saved game (the one it replaces becomes the previous save) and goes
  // back to the title menu to continue it. Empty when done, else why not: "later" (a later
  // version's save), "foreign" (not a save of this game), or "ITA" or "ENG": the save's
  // language, whose texts must be installed first.
  std::string ImportSave(const std::string& document);
  // What ImportSave would answer for `document`, taking nothing.
  std::string CheckSave(const std::string& document) const;
  // The achievements (table order) with their service identifiers and whether unlocked, and
  // the best score: {"achievements":[{"key":"Novizio","constant":"…","unlocked":true},…],
  // "best":42}
  std::string Achievements() const;
  // The game's journal with its texts in the game's language now (game/diario_json.h) and
  // the ending's closing text as its window shows it ("closing", empty unless an ending event
  // ended the game), or null outside the game scene. Read when the page shows it, never per frame.
  std::string Journal() const;
  // The record of the game played so far (engine/record.h), for the game service; it is also
  // saved, exported and imported with the game.
  std::string Record() const { return game_.recorder().Record(); }
  // The seed the next new game starts from (a game service's ticket), unless the random source
  // is drawn from before that game begins.
  void SeedNextGame(double seed);

 private:
  struct Popup {
    int kind;
    std::string text;
  };
  struct HostState {
    int scene = -1;
    bool quit = false, video = false, english = false;
    int achievementScreens = 0, leaderboardScreens = 0, unlocks = 0;
    bool signedIn = false;
    bool weekSpent = false;
    std::string weekOpens;
  };
  // This week's decision as the rules gate it, worked out again only when the date or the
  // next decision's date changed.
  void FollowWeek();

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
  ChangeWriter changes_;
  HostState shown_;  // as the page last heard it
  HostState now_;
  std::string week_key_;  // the next decision's date, as the week was last worked out for
  int week_day_ = -1;     // and the game's date then
  std::string frame_;
  std::vector<Popup> popups_;  // asked for since the page last heard
};

}  // namespace web
