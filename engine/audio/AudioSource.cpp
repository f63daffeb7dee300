/*
 * Controls one voice of the audio system for a component. Play keeps the id of the voice it starts
 * and the other calls act through that id, with 0 standing for no voice.
 */
#include "engine/audio/AudioSource.h"

#include <string>

#include "engine/runtime/Debug.h"

namespace engine {

void AudioSource::Play() {
    // Comes before the checks, so a Play without a clip or on a disabled source still ends the
    // earlier voice.
    Stop();
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("the audio source on '" + Name() + "' is disabled and cannot play");
        return;
    }
    playback_->voice = AudioSystem::Current().Play(*clip, loop, volume);
    playback_->volume = volume;
}

void AudioSource::Pause() {
    if (playback_->voice) AudioSystem::Current().Pause(playback_->voice);
}

void AudioSource::UnPause() {
    if (playback_->voice) AudioSystem::Current().Resume(playback_->voice);
}

void AudioSource::Stop() {
    if (!playback_->voice) return;
    AudioSystem::Current().Stop(playback_->voice);
    // With the id cleared, a second Stop, such as the one from OnDisable, does nothing.
    playback_->voice = 0;
}

bool AudioSource::IsPlaying() const {
    return playback_->voice && AudioSystem::Current().IsPlaying(playback_->voice);
}

float AudioSource::PlaybackTime() const {
    return playback_->voice ? AudioSystem::Current().PlaybackTime(playback_->voice) : 0.0f;
}

void AudioSource::Update() {
    // Compares with the volume last sent, so the mixer is called only on a change.
    if (!playback_->voice || playback_->volume == volume) return;
    AudioSystem::Current().SetVolume(playback_->voice, volume);
    playback_->volume = volume;
}

}  // namespace engine
