/*
 * Start takes the music switch from the saved AUDIOSINO setting, and Suono then flips it, keeping
 * track, button picture and RecordAudio in step.
 */
#include "frontend/audio_manager_intro.h"

#include "platform/fields.h"
#include "platform/host.h"

namespace risveglio {

void AudioManagerIntro::Start() {
  RecordAudio = host().store.GetInt("AUDIOSINO", RecordAudio);
  if (RecordAudio == 1) {
    if (bottoneaudio) bottoneaudio->SetPicture(SiAudio);
    if (traccia) traccia->Play();
  } else {
    if (bottoneaudio) bottoneaudio->SetPicture(NoAudio);
    if (traccia) traccia->Stop();
    // Any saved value other than 1 becomes 0, because Suono ignores values outside 0 and 1.
    RecordAudio = 0;
  }
}

void AudioManagerIntro::Suono() {
  if (RecordAudio != 0 && RecordAudio != 1) return;
  const bool accendi = RecordAudio == 0;
  if (traccia) accendi ? traccia->Play() : traccia->Stop();
  RecordAudio = accendi ? 1 : 0;
  if (bottoneaudio) bottoneaudio->SetPicture(accendi ? SiAudio : NoAudio);
}

void AudioManagerIntro::Describe(platform::Fields& fields) {
  fields.Add("RecordAudio", RecordAudio);
}

}  // namespace risveglio
