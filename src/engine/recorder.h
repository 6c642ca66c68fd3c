// The host's record of the game being played (record.h holds its text form). A record begins
// when the game scene starts a new game: the random source starts again from the game's seed,
// and the date and the saved keys the game begins with are kept. From then on every press and
// slide of the game scene, every notification of the video service and every continuation
// from the save is kept with the frame of the game scene it came on. The save keeps the record
// and the random source's state; when the game scene starts on a save, both are read back, so
// the game goes on drawing as it would have and its record goes on. A save without a record
// (kept before records were, or damaged) continues a game that cannot be replayed, and its
// record says so.
// Left out: what tools do beside the game's own controls (the console's forced rolls, fields
// written by hand, seeding mid-game), and the screen's aspect, which only the cameras read.
#pragma once

#include <string>
#include <string_view>

#include "engine/local_hosts.h"
#include "engine/record.h"
#include "engine/scene.h"
#include "platform/date.h"
#include "platform/random_source.h"
#include "platform/recorder.h"
#include "platform/settings_store.h"

namespace engine {

// Which scene is the game's and the save's keys the record needs.
struct RecordedGame {
  int scene = -1;
  std::string_view record;  // the record
  std::string_view random;  // the random source's state
  std::string_view begun;   // a key every save writes: without it the game scene begins a game
};

class Recorder final : public platform::Recorder, public VideoNotices {
 public:
  Recorder(platform::SettingsStore& store, platform::RandomSource& random,
           platform::DateSource& date);

  // Until told which scene is the game's, nothing is recorded.
  void Watch(const RecordedGame& game) { game_ = game; }
  // The loaded scene is about to go, and scene `index` to be built.
  void SceneLeaving();
  void SceneLoading(int index);
  // The inputs, as they come: a control or a slider by its number in the scene's list.
  void Press(int control, std::string_view argument) {
    if (recording_) Add(RecordedInput::Kind::kPress, control, argument);
  }
  void Slide(int slider, float value);
  // The scene built: the frames it plays count from here.
  void SceneBuilt(const Scene& scene) { scene_ = &scene; }
  // The frame loop: no allocation here.
  void FrameBegins() { in_frame_ = true; }
  void FrameEnds() { in_frame_ = false; }
  // Frames of the game scene played since the game began.
  long long tick() const { return scene_ != nullptr ? base_ + scene_->ticks() : record_.ticks; }
  // Why the game cannot be replayed; empty when it can.
  const std::string& unplayable() const { return record_.unplayable; }
  // Whether the game scene is loaded and being recorded.
  bool recording() const { return recording_; }

  // VideoNotices
  void Rewarded(double amount) override;
  void Closed() override;
  void Failed() override;

  // platform::Recorder
  std::string Record() const override;

 private:
  void Begin();
  void Continue();
  void Add(RecordedInput::Kind kind, int index, std::string_view argument);

  platform::SettingsStore& store_;
  platform::RandomSource& random_;
  platform::DateSource& date_;
  RecordedGame game_;
  engine::Record record_;         // its ticks: as the game scene was left
  long long last_ = 0;            // the tick of the last input
  const Scene* scene_ = nullptr;  // the game scene, while it is recorded
  long long base_ = 0;            // the game's frames before this scene
  bool in_frame_ = false;
  bool recording_ = false;
};

}  // namespace engine
