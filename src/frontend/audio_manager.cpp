#include "frontend/audio_manager.h"

#include <iterator>

#include "core/widget.h"
#include "platform/fields.h"
#include "platform/host.h"

namespace risveglio {

namespace {
// The track of each music status: 0 normal, 1 tension, 2 game over.
constexpr std::string_view kTracce[] = {AudioManager::MusicaNormal, AudioManager::MusicaTensione,
                                        AudioManager::MusicaGameOver};
}  // namespace

void AudioManager::Start() {
  RecordAudio = host().store.GetInt("AUDIOSINO", 1);
  if (RecordAudio == 1) {
    Disegna(bottoneaudio, SiAudio);
    if (traccia) traccia->Play();
  } else {
    RecordAudio = 0;
    Disegna(bottoneaudio, NoAudio);
    if (traccia) traccia->Stop();
  }
}

void AudioManager::PlayMusic(int status) {
  if (traccia == nullptr) return;
  // With the music off the track is only chosen, so it is the one heard when it comes back on.
  // Another status keeps the current track.
  if (status >= 0 && status < int(std::size(kTracce))) traccia->SetTrack(kTracce[status]);
  if (RecordAudio != 0) {
    traccia->Play();
    Disegna(bottoneaudio, SiAudio);
  }
}

void AudioManager::AbilitaDisabilitaAudio() {
  if (RecordAudio == 1) {
    if (traccia) traccia->Pause();
    RecordAudio = 0;
    Disegna(bottoneaudio, NoAudio);
  } else {
    if (traccia) traccia->Play();
    RecordAudio = 1;
    Disegna(bottoneaudio, SiAudio);
  }
}

void AudioManager::Describe(platform::Fields& fields) {
  fields.Add("RecordAudio", RecordAudio);
}

}  // namespace risveglio
