// Everything a component may ask of the host, handed to each component by its scene.
#pragma once

#include "platform/application.h"
#include "platform/date.h"
#include "platform/game_service.h"
#include "platform/random_source.h"
#include "platform/recorder.h"
#include "platform/settings_store.h"
#include "platform/video_service.h"

namespace platform {

struct Host {
  Application& application;
  SettingsStore& store;
  RandomSource& random;
  DateSource& date;
  DiagnosticLog& log;
  GameService& games;
  VideoService& videos;
  Recorder& recorder;
};

}  // namespace platform
