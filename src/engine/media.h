// Materials, music sources and cameras of a scene, standing in for the engine's renderer,
// audio and camera: each holds what the rules set and records every change in the change log.
// Left out: drawing and sound (the renderer maps the names to art and tracks), a playing
// position (so Pause and Stop are the same here), and the screen (the host sets the aspect).
#pragma once

#include <functional>
#include <string>

#include "engine/change_log.h"
#include "platform/widgets.h"

namespace engine {

class MaterialNode final : public platform::Material {
 public:
  MaterialNode(ChangeLog& changeLog, int id, std::string name, platform::Color color)
      : log_(changeLog), id_(id), name_(std::move(name)), color_(color) {}
  int id() const { return id_; }
  const std::string& name() const override { return name_; }
  void SetColor(platform::Color color) override {
    if (color_ == color) return;
    color_ = color;
    log_.Record(id_, Property::kColor);
  }
  platform::Color color() const override { return color_; }

 private:
  ChangeLog& log_;
  int id_;
  std::string name_;
  platform::Color color_;
};

class AudioNode final : public platform::AudioSource {
 public:
  AudioNode(ChangeLog& changeLog, int id, std::string name)
      : log_(changeLog), id_(id), name_(std::move(name)) {}
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  void SetTrack(std::string_view track) override {
    if (track_ == track) return;
    track_.assign(track);
    log_.Record(id_, Property::kTrack);
  }
  const std::string& track() const override { return track_; }
  // Play starts the track again even when it is playing, so every call counts as a start.
  void Play() override {
    ++starts_;
    SetPlaying(true);
  }
  void Pause() override { SetPlaying(false); }
  void Stop() override { SetPlaying(false); }
  bool playing() const override { return playing_; }
  int starts() const { return starts_; }

 private:
  void SetPlaying(bool playing) {
    if (playing_ == playing) return;
    playing_ = playing;
    log_.Record(id_, Property::kPlayback);
  }
  ChangeLog& log_;
  int id_;
  std::string name_;
  std::string track_;
  bool playing_ = false;
  int starts_ = 0;
};

class CameraNode final : public platform::Camera {
 public:
  CameraNode(ChangeLog& changeLog, int id, std::string name, float aspect)
      : log_(changeLog), id_(id), name_(std::move(name)), aspect_(aspect) {}
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  void SetOrthographicSize(float size) override {
    if (size_ == size) return;
    size_ = size;
    log_.Record(id_, Property::kCameraSize);
  }
  float orthographicSize() const override { return size_; }
  float aspect() const override { return aspect_; }
  void OnAspect(std::function<void()> handler) override { on_aspect_ = std::move(handler); }
  void SetAspect(float aspect) {
    if (aspect_ == aspect) return;
    aspect_ = aspect;
    if (on_aspect_) on_aspect_();
  }

 private:
  ChangeLog& log_;
  int id_;
  std::string name_;
  float aspect_;
  float size_ = 5;
  std::function<void()> on_aspect_;
};

}  // namespace engine
