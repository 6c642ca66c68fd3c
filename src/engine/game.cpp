/*
 * Drives one scene at a time: the host ticks it with Frame or acts on it with Press and Slide, and
 * when these succeed they end in AfterHandler, where a scene change asked for meanwhile takes
 * effect. LoadScene only notes an index in pending_load_, so the scene whose code asked stays
 * whole until that code returns. Load swaps the scenes and tells the recorder at each stage, in an
 * order that matters.
 */
#include "engine/game.h"

#include <utility>

namespace engine {

Game::Game(platform::SettingsStore& store, platform::RandomSource& random,
           platform::DateSource& date, platform::DiagnosticLog& log, platform::GameService& games,
           platform::VideoService& videos, SceneFactory factory)
    : recorder_(store, random, date),
      host_{*this, store, random, date, log, games, videos, recorder_},
      factory_(std::move(factory)) {}

// Dropped here, while the other members still live: left to the member order, the scene would go
// after between_frames_ and copy_observer_, and its teardown could not call back into this object.
Game::~Game() {
  scene_.reset();
}

void Game::Load(int index) {
  // Cleared first, so that a LoadScene made while the new scene wakes or starts is kept for the
  // ApplyPendingLoad at the end.
  pending_load_ = -1;
  // The old scene goes first, so its instances are cleared before the new scene wakes.
  recorder_.SceneLeaving();
  scene_.reset();
  // Before the scene is built: a game it continues draws on from the saved state.
  recorder_.SceneLoading(index);
  ++loads_;
  scene_ = factory_(index, host_);
  // A factory that builds nothing leaves no scene loaded, though the load was counted.
  if (scene_ == nullptr) return;
  if (recorder_.recording()) recorder_.SceneBuilt(*scene_);
  // Before waking, so a camera's first frame already fits the screen.
  if (screen_aspect_) scene_->SetScreenAspect(*screen_aspect_);
  scene_->Wake();
  scene_->Start();
  ApplyPendingLoad();
}

void Game::Frame() {
  if (scene_ != nullptr) {
    recorder_.FrameBegins();
    scene_->Tick();
    recorder_.FrameEnds();
  }
  if (!between_frames_.empty()) [[unlikely]]
    RunBetweenFrames();
  AfterHandler();
}

void Game::RunBetweenFrames() {
  // The list is emptied before its steps run, so a step may call BetweenFrames: what it adds waits
  // for the next frame and does not disturb this loop.
  for (auto& step : std::exchange(between_frames_, {})) step();
}

void Game::AfterHandler() {
  if (scene_ != nullptr) scene_->StartCopies();
  ApplyPendingLoad();
}

bool Game::Press(std::string_view control, std::string_view argument, std::string* error) {
  if (scene_ == nullptr) {
    if (error) *error = "no scene loaded";
    return false;
  }
  const Scene::Operation* operation = scene_->FindControl(control, error);
  if (operation == nullptr) return false;
  // Kept before it runs, so a save it makes holds it.
  if (recorder_.recording()) recorder_.Press(scene_->ControlIndex(operation), argument);
  (*operation)(argument);
  AfterHandler();
  return true;
}

Node* Game::FindSliderNode(std::string_view slider, std::string* error) {
  if (scene_ == nullptr) {
    if (error) *error = "no scene loaded";
    return nullptr;
  }
  Node* node = scene_->FindNode(slider);
  if (node == nullptr || node->kind() != NodeKind::kSlider) {
    if (error) *error = "unknown slider: " + std::string(slider);
    return nullptr;
  }
  return node;
}

bool Game::Slide(std::string_view slider, float value, std::string* error) {
  Node* node = FindSliderNode(slider, error);
  if (node == nullptr) return false;
  // The value is set even when no operation is bound; only a slider with an operation is recorded.
  node->SetValue(value);
  if (const Scene::SliderOperation* operation = scene_->FindSlider(slider)) {
    if (recorder_.recording()) recorder_.Slide(scene_->SliderIndex(operation), value);
    (*operation)(value);
  }
  AfterHandler();
  return true;
}

void Game::SetScreenAspect(float aspect) {
  // Until the first call the optional is empty and equals no number, so that call goes through.
  if (screen_aspect_ == aspect) return;
  screen_aspect_ = aspect;
  if (scene_ != nullptr) scene_->SetScreenAspect(aspect);
}

void Game::ApplyPendingLoad() {
  if (pending_load_ >= 0) Load(pending_load_);
}

std::string_view Game::Version() const {
  return RISVEGLIO_VERSION;
}

platform::Object& Game::Instantiate(platform::Template& original) {
  if (copy_observer_) copy_observer_(original);
  return scene_->Instantiate(*scene_->FindTemplate(original));
}

void Game::Destroy(platform::Object& copy, float seconds) {
  scene_->DestroyAfter(copy, seconds);
}

void Game::NextFrame(platform::Component& asker, std::function<void()> step) {
  if (scene_ != nullptr) scene_->NextFrame(asker, std::move(step));
}

}  // namespace engine
