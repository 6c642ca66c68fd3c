// The running application on our engine, standing in for platform::Application: it owns the
// loaded scene, loads scenes by index (after the current frame or handler), runs the fixed
// 60 Hz tick, and hands the host's notifications to the game between two frames when asked.
// Left out: the window and real time. The host calls Frame as often as time asks, and acts on
// Quit, which only raises a flag.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/recorder.h"
#include "engine/scene.h"
#include "platform/host.h"

namespace engine {

class Game final : public platform::Application {
 public:
  // Builds scene `index` (0 title, 1 game): its objects, components and bindings.
  using SceneFactory = std::function<std::unique_ptr<Scene>(int index, platform::Host& host)>;

  Game(platform::SettingsStore& store, platform::RandomSource& random, platform::DateSource& date,
       platform::DiagnosticLog& log, platform::GameService& games, platform::VideoService& videos,
       SceneFactory factory);
  ~Game() override;

  platform::Host& host() { return host_; }
  Scene* scene() const { return scene_.get(); }
  // How many scenes were loaded so far (a scene built again may take the old one's address).
  int loads() const { return loads_; }
  // The record of the game played; it records once told which scene is the game's.
  Recorder& recorder() { return recorder_; }
  const Recorder& recorder() const { return recorder_; }
  void RecordGame(const RecordedGame& game) { recorder_.Watch(game); }

  // Loads a scene at once (tools); a game's own requests wait for the end of the frame.
  void Load(int index);
  void Frame();
  // Runs after a handler the host called between frames (a press), so its requests take effect:
  // the copies it made start at once, so the host never shows one unstarted.
  void AfterHandler();
  // Calls a control's operation as a press would, then AfterHandler; false, with the reason in
  // `error` if one is given, when no scene is loaded or it has no such control.
  bool Press(std::string_view control, std::string_view argument, std::string* error = nullptr);
  // Moves a slider of the loaded scene as the player would: sets its value, calls the operation
  // bound to it (if any), then AfterHandler; false, with the reason in `error` if one is given,
  // when no scene is loaded or it has no slider of that name.
  bool Slide(std::string_view slider, float value, std::string* error = nullptr);
  // The slider Slide would move; null, with the reason in `error` if one is given, when none.
  Node* FindSliderNode(std::string_view slider, std::string* error = nullptr);
  // Runs `step` once, after the next frame's tick (a video service's notifications): a frame
  // with nothing asked runs nothing between frames.
  void BetweenFrames(std::function<void()> step) { between_frames_.push_back(std::move(step)); }
  bool quitRequested() const { return quit_; }
  // The screen's width over its height, as every scene's cameras read it from now on; until the
  // host tells it, cameras keep the aspect they were laid out for.
  void SetScreenAspect(float aspect);
  // Told of every copy made from a template (tools watch the info pop-ups this way).
  void OnCopy(std::function<void(platform::Template& original)> observer) {
    copy_observer_ = std::move(observer);
  }

  // platform::Application
  void LoadScene(int index) override { pending_load_ = index; }
  void Quit() override { quit_ = true; }
  std::string_view Version() const override;
  platform::Object& Instantiate(platform::Template& original) override;
  void Destroy(platform::Object& copy, float seconds) override;
  void NextFrame(platform::Component& asker, std::function<void()> step) override;

 private:
  void ApplyPendingLoad();
  [[gnu::cold]] void RunBetweenFrames();

  Recorder recorder_;
  platform::Host host_;
  SceneFactory factory_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::function<void()>> between_frames_;
  std::function<void(platform::Template&)> copy_observer_;
  int pending_load_ = -1;
  int loads_ = 0;
  bool quit_ = false;
  std::optional<float> screen_aspect_;
};

}  // namespace engine
