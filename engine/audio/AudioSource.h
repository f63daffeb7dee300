#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ResetOnCopy.h"

namespace engine {

class AudioClip;

/// Plays one clip at a time on its object. Any number of sources play at once; one on an object kept
/// across scene loads keeps playing through them. A disabled or destroyed source stops.
class AudioSource : public Behaviour {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<AudioSource>(*this); }

    /// Without a clip `Play` plays nothing.
    const AudioClip* clip = nullptr;
    /// Read when playing starts.
    bool loop = false;
    /// 0 to 1; a change reaches a playing clip by the next frame.
    float volume = 1.0f;

    /// Plays the clip from its beginning, stopping what played before.
    void Play();
    void Pause();
    /// Goes on from where `Pause` left it.
    void UnPause();
    void Stop();
    /// False while paused, stopped, or once a clip that does not loop is over.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float PlaybackTime() const;

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    struct Playback {
        AudioSystem::VoiceId voice = 0;
        float volume = 1.0f;
    };

    ResetOnCopy<Playback> playback_;
};

}  // namespace engine
