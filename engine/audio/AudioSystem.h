#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/audio/detail/MixerOutput.h"

#include "engine/runtime/ServiceRegistry.h"

namespace engine {

class AudioClip;

/// Plays clips for the audio sources of one engine. A window run sounds through SDL_mixer, one channel per
/// playing voice; headless (or when no device opens) it is silent. Both keep the same timing, in unscaled
/// engine time: a voice plays for its clip's length, a looping one until stopped, and a paused one goes on
/// from where it was.
class AudioSystem : public EngineService<AudioSystem> {
public:
    using VoiceId = std::uint64_t;

    explicit AudioSystem(ServiceRegistry& services);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Whether sound reaches a device.
    bool HasOutput() const { return output_ != nullptr; }

    /// Starts the clip from its beginning; the id names the voice until `Stop`.
    VoiceId Play(const AudioClip& clip, bool loop, float volume);
    void Pause(VoiceId voice);
    void Resume(VoiceId voice);
    void Stop(VoiceId voice);
    /// 0 to 1.
    void SetVolume(VoiceId voice, float volume);
    /// Started, neither paused nor stopped, and its clip not yet over (a looping one never is).
    bool IsPlaying(VoiceId voice) const;
    /// Seconds into the clip; 0 for a voice that is not known.
    float PlaybackTime(VoiceId voice) const;

private:
    struct Voice {
        double length = 0.0;
        bool loop = false;
        bool paused = false;
        /// Seconds played up to the last pause or start, and when the voice last started or resumed.
        double played = 0.0;
        double resumedAt = 0.0;
        detail::MixerOutput::Channel channel;
    };

    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice) { return const_cast<Voice*>(std::as_const(*this).Find(voice)); }
    double Played(const Voice& voice) const;
    bool Over(const Voice& voice) const;

    std::unique_ptr<detail::MixerOutput> output_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
