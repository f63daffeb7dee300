#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/BaseManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"

namespace engine {
class AudioClip;
}

/// Music on one looping source kept across scene loads, and every effect on a source of its own on one
/// persistent carrier, removed once it has finished. The preference "SoundSwitch" turns new sound on
/// or off. Clips come from bundle "audio" by name.
class AudioManager : public BaseManager<AudioManager> {
public:
    AudioManager();

    /// Starts the music, or resumes it when paused; a playing track is never replaced.
    void PlayMusic(const std::string& name);
    void PauseMusic();
    void UnPause();
    void StopMusic();
    /// True when there is no music source yet.
    bool MusicIsPlaying() const;
    /// Forgotten while no music source exists.
    void SetBGMusicValue(float volume);
    void PlaySound(const std::string& name, bool controlled = false, bool loop = false);
    /// The tap of a button.
    void Click() { PlaySound("tap", false, false); }
    void StopControlledSound();
    void StopSound(engine::AudioSource* source);
    void SetSoundValue(float volume) { soundValue = volume; }
    float GetSoundValue() const { return soundValue; }
    bool SoundSwitch() const { return soundSwitch; }
    /// Stores the switch in the preference store; it applies to sounds started afterwards.
    void SoundSwitch(bool on);

    std::vector<engine::WeakRef<engine::AudioSource>> sourceList;
    std::unordered_map<std::string, const engine::AudioClip*> clipDic;
    std::unordered_map<std::string, bool> soundStateDic;
    engine::WeakRef<engine::AudioSource> bgMusic;
    engine::WeakRef<engine::AudioSource> controlledSound;
    engine::WeakRef<engine::GameObject> soundObj;
    engine::WeakRef<engine::GameObject> bgMusicObj;
    std::vector<engine::WeakRef<engine::AudioSource>> soundList;
    bool isPause = false;
    float bgValue = 1.0f;
    float soundValue = 1.0f;
    bool soundSwitch = true;

private:
    /// Per frame: removes finished effect sources, walking from the newest.
    void ClearFinishedSounds();
    static const engine::AudioClip* Clip(const std::string& name);
};
