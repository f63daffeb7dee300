/*
 * Keeps a timed record of each voice and, when a device is open, a mixer channel to go with it.
 * Whether a voice plays and how far it has come are worked out from unscaled time and the clip's
 * length, without asking the mixer, so the answers do not depend on having output. A voice whose
 * clip is over stays in the map until Stop erases it.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/ServiceRegistry.h"
#include "engine/runtime/Time.h"

namespace engine {

AudioSystem::AudioSystem(ServiceRegistry& services) {
    if (services.GetSettings().headless) return;
    try {
        output_ = std::make_unique<detail::MixerOutput>();
    } catch (const Fault& fault) {
        // output_ stays null, as in a headless run, and the other methods test it before they use
        // the mixer.
        Debug::LogWarning(std::string(fault.what()) + "; the game plays silently");
    }
}

AudioSystem::~AudioSystem() = default;

AudioSystem::VoiceId AudioSystem::Play(const AudioClip& clip, bool loop, float volume) {
    Voice voice;
    voice.length = clip.Length();
    voice.loop = loop;
    voice.resumedAt = Time::UnscaledSinceStart();
    // If the clip cannot be played the channel comes back empty, yet the voice is still recorded
    // and runs its time in silence.
    if (output_) voice.channel = output_->Play(clip, loop, volume);
    const VoiceId id = nextVoice_++;
    voices_.emplace(id, voice);
    return id;
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId voice) const {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

double AudioSystem::Played(const Voice& voice) const {
    // Started at 10 s and paused at 13 s, a voice has played 3; resumed at 20 s, it gives 3 + (22
    // - 20) = 5 at 22 s.
    return voice.paused ? voice.played : voice.played + (Time::UnscaledSinceStart() - voice.resumedAt);
}

bool AudioSystem::Over(const Voice& voice) const {
    return !voice.loop && Played(voice) >= voice.length;
}

void AudioSystem::Pause(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || voice->paused) return;
    // Must come before the flag is set: once paused, Played returns the stored value and the
    // latest stretch would be lost.
    voice->played = Played(*voice);
    voice->paused = true;
    if (output_) output_->Pause(voice->channel);
}

void AudioSystem::Resume(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || !voice->paused) return;
    voice->paused = false;
    voice->resumedAt = Time::UnscaledSinceStart();
    if (output_) output_->Resume(voice->channel);
}

void AudioSystem::Stop(VoiceId id) {
    const Voice* voice = Find(id);
    if (!voice) return;
    // A clip that is over by its length may still be sounding its last buffer: it ends by itself.
    if (output_ && !Over(*voice)) output_->Halt(voice->channel);
    voices_.erase(id);
}

void AudioSystem::SetVolume(VoiceId id, float volume) {
    const Voice* voice = Find(id);
    if (voice && output_) output_->SetVolume(voice->channel, volume);
}

bool AudioSystem::IsPlaying(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && !voice->paused && !Over(*voice);
}

float AudioSystem::PlaybackTime(VoiceId id) const {
    const Voice* voice = Find(id);
    if (!voice) return 0.0f;
    const double played = Played(*voice);
    // A looping 2 s clip that has played for 5 s is at 1 s. The length test keeps fmod from
    // dividing by zero.
    if (voice->loop && voice->length > 0.0) return static_cast<float>(std::fmod(played, voice->length));
    return static_cast<float>(std::min(played, voice->length));
}

}  // namespace engine
