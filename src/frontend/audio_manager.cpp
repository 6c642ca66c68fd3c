#include "frontend/audio_manager.h"

#include "core/eventi.h"

namespace risveglio {

void AudioManager::PlayMusic(int) {}

void Eventi::TracciaMusicale(int status) {
  if (AudioManager::instance) AudioManager::instance->PlayMusic(status);
}

}  // namespace risveglio
