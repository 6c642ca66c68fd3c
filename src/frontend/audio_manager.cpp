#include "frontend/audio_manager.h"

#include "core/eventi.h"
#include "platform/fields.h"
#include "platform/host.h"

namespace risveglio {

namespace {
void Mostra(platform::Image* bottone, std::string_view immagine) {
  if (bottone) bottone->SetPicture(immagine);
}
}  // namespace

void AudioManager::Start() {
  RecordAudio = host().store.GetInt("AUDIOSINO", 1);
  if (RecordAudio == 1) {
    Mostra(bottoneaudio, SiAudio);
    if (traccia) traccia->Play();
  } else {
    RecordAudio = 0;
    Mostra(bottoneaudio, NoAudio);
    if (traccia) traccia->Stop();
  }
}

void AudioManager::PlayMusic(int status) {
  if (traccia == nullptr) return;
  // With the music off the track is only chosen, so it is the one heard when it comes back on.
  if (status == 2) traccia->SetTrack(MusicaGameOver);
  if (status == 1) traccia->SetTrack(MusicaTensione);
  if (status == 0) traccia->SetTrack(MusicaNormal);
  if (RecordAudio != 0) {
    traccia->Play();
    Mostra(bottoneaudio, SiAudio);
  }
}

void AudioManager::AbilitaDisabilitaAudio() {
  if (RecordAudio == 1) {
    if (traccia) traccia->Pause();
    RecordAudio = 0;
    Mostra(bottoneaudio, NoAudio);
  } else {
    if (traccia) traccia->Play();
    RecordAudio = 1;
    Mostra(bottoneaudio, SiAudio);
  }
}

void AudioManager::Describe(platform::Fields& fields) {
  fields.Add("RecordAudio", RecordAudio);
}

void Eventi::TracciaMusicale(int status) {
  if (AudioManager::instance) AudioManager::instance->PlayMusic(status);
}

}  // namespace risveglio
