/*
 * Follows the game scene from load to leave and appends its inputs to a record, each with the
 * frame it came on. A scene change must call SceneLeaving, SceneLoading and SceneBuilt in that
 * order: the first freezes the tick count, the second begins or continues a record from it, and
 * the third lets the new scene's frames count on top.
 */
#include "engine/recorder.h"

#include <cmath>

#include "core_version.h"
#include "engine/json.h"

namespace engine {

namespace {

using Kind = RecordedInput::Kind;

// A number as the record keeps it: the shortest text that reads back the same.
template <class T>
std::string Shortest(T value) {
  // JSON has no form for infinity or NaN, so these are spelled out.
  if (std::isfinite(value)) return json::Number(value);
  return std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf";
}

void Forget(platform::Settings& settings, std::string_view key) {
  if (auto it = settings.find(key); it != settings.end()) settings.erase(it);
}

}  // namespace

Recorder::Recorder(platform::SettingsStore& store, platform::RandomSource& random,
                   platform::DateSource& date)
    : store_(store), random_(random), date_(date) {
  record_.core = kCoreVersion;
  record_.unplayable = "no game begun";
}

void Recorder::SceneLeaving() {
  // Must come before scene_ is cleared, since tick() adds the leaving scene's frames.
  record_.ticks = tick();
  recording_ = false;
  scene_ = nullptr;
}

void Recorder::SceneLoading(int index) {
  if (game_.scene < 0 || index != game_.scene) return;
  if (store_.HasKey(game_.begun))
    Continue();
  else
    Begin();
  // Begin leaves the count at 0 and Continue at the saved one; tick() adds the new scene's frames
  // to this base.
  base_ = record_.ticks;
  recording_ = true;
}

void Recorder::Begin() {
  record_ = {};
  record_.core = kCoreVersion;
  record_.seed = random_.NewGame();
  record_.start = date_.Today();
  record_.store = store_.Entries();
  // What a damaged save left behind is no part of the new game.
  Forget(record_.store, game_.record);
  Forget(record_.store, game_.random);
  last_ = 0;
}

// The random state is restored before the record is judged, so a game that cannot be replayed
// still goes on from its saved state.
void Recorder::Continue() {
  const bool restored =
      store_.HasKey(game_.random) && random_.Restore(store_.GetString(game_.random));
  const bool kept = store_.HasKey(game_.record);
  std::optional<engine::Record> saved;
  if (kept) saved = DecodeRecord(store_.GetString(game_.record));
  std::string why;
  if (!kept)
    why = "the save holds no record of its game";
  else if (!saved)
    why = "the save's record is damaged";
  else if (!saved->unplayable.empty())
    why = saved->unplayable;
  else if (saved->core != kCoreVersion)
    why = "begun on core " + saved->core;
  else if (!restored)
    why = "the save lost the random source's state";
  if (!why.empty()) {
    // A record that was read but cannot be continued, for instance one from another core, still
    // passes on its tick count.
    const long long ticks = saved ? saved->ticks : 0;
    record_ = {};
    record_.core = kCoreVersion;
    record_.unplayable = std::move(why);
    record_.ticks = ticks;
    return;
  }
  record_ = std::move(*saved);
  const auto inputs = ReadInputs(record_.inputs);
  last_ = inputs && !inputs->empty() ? inputs->back().tick : 0;
  // No scene is set yet, so tick() gives the saved count. For a save taken during frame 100, K
  // lands on tick 100 and the new scene counts from 101.
  Add(record_.inFrame ? Kind::kContinuedInFrame : Kind::kContinued, 0, {});
  // The frame the save was taken in is over.
  if (record_.inFrame) ++record_.ticks;
}

void Recorder::Add(Kind kind, int index, std::string_view argument) {
  // With a reason set, inputs are dropped, as they could not be replayed.
  if (!record_.unplayable.empty()) return;
  const long long now = tick();
  AppendInput(record_.inputs, now - last_, kind, index, argument);
  last_ = now;
}

void Recorder::Slide(int slider, float value) {
  if (recording_) Add(Kind::kSlide, slider, Shortest(value));
}

void Recorder::Rewarded(double amount) {
  // An amount of 1 is left out, so the token is just "r".
  if (recording_) Add(Kind::kReward, 0, amount == 1 ? std::string() : Shortest(amount));
}

void Recorder::Closed() {
  if (recording_) Add(Kind::kClosed, 0, {});
}

void Recorder::Failed() {
  if (recording_) Add(Kind::kFailed, 0, {});
}

std::string Recorder::Record() const {
  // Uses the live tick and frame state, because record_ holds those of the last load or leave.
  return EncodeRecord(record_, tick(), in_frame_);
}

}  // namespace engine
