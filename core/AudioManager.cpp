/*
 * Starts music and effects on engine audio sources and keeps only weak references to them. Music
 * has a single source that is reused, whereas PlaySound adds a source per call and lists it in
 * soundList. The constructor hooks ClearFinishedSounds to the update relay, and that sweep
 * destroys sources once they stop playing. The switch is tested only when something starts, so
 * turning it off leaves running sounds alone.
 */
#include "core/AudioManager.h"

#include <algorithm>

#include "core/AssetBundleMgr.h"
#include "core/MonoManager.h"
#include "engine/assets/AudioClip.h"
#include "engine/platform/PlayerPrefs.h"

// With no stored preference the default 1 means on; a stored value other than 1 means off.
AudioManager::AudioManager() : soundSwitch(engine::PlayerPrefs::GetInt("SoundSwitch", 1) == 1) {
    MonoManager::GetInstance().AddUpdateListener({this, &AudioManager::ClearFinishedSounds});
}

const engine::AudioClip* AudioManager::Clip(const std::string& name) {
    engine::AssetBundle* bundle = AssetBundleMgr::GetInstance().GetAssetBundle("audio");
    return bundle ? bundle->Find<engine::AudioClip>(name) : nullptr;
}

void AudioManager::PlayMusic(const std::string& name) {
    if (!soundSwitch) return;
    // Resuming comes before anything else and ignores the name: the paused clip goes on.
    if (isPause) {
        UnPause();
        return;
    }
    if (!bgMusic) {
        engine::GameObject* carrier = engine::GameObject::Create("BGMusic");
        bgMusicObj = carrier;
        bgMusic = carrier->AddComponent<engine::AudioSource>();
        engine::Object::DontDestroyOnLoad(carrier);
    }
    if (bgMusic->IsPlaying()) return;
    bgMusic->clip = Clip(name);
    bgMusic->loop = true;
    bgMusic->volume = bgValue;
    bgMusic->Play();
}

void AudioManager::PauseMusic() {
    if (!bgMusic) return;
    bgMusic->Pause();
    isPause = true;
}

void AudioManager::UnPause() {
    if (!bgMusic) return;
    bgMusic->UnPause();
    isPause = false;
}

void AudioManager::StopMusic() {
    if (bgMusic) bgMusic->Stop();
}

bool AudioManager::MusicIsPlaying() const {
    return !bgMusic || bgMusic->IsPlaying();
}

void AudioManager::SetBGMusicValue(float volume) {
    if (!bgMusic) return;
    bgValue = volume;
    bgMusic->volume = volume;
}

void AudioManager::PlaySound(const std::string& name, bool controlled, bool loop) {
    if (!soundSwitch) return;
    if (!soundObj) {
        engine::GameObject* carrier = engine::GameObject::Create("SoundObj");
        engine::Object::DontDestroyOnLoad(carrier);
        soundObj = carrier;
    }
    auto* source = soundObj->AddComponent<engine::AudioSource>();
    source->clip = Clip(name);
    source->loop = loop;
    source->volume = soundValue;
    source->Play();
    // Just the latest controlled sound is remembered; an earlier one plays on, out of reach of
    // StopControlledSound.
    if (controlled) controlledSound = source;
    soundList.push_back(source);
}

void AudioManager::StopControlledSound() {
    // Stopping is enough, since the source is still in soundList and the next sweep destroys it.
    if (controlledSound) controlledSound->Stop();
}

void AudioManager::StopSound(engine::AudioSource* source) {
    const auto it = std::find(soundList.begin(), soundList.end(), engine::WeakRef<engine::AudioSource>(source));
    // A source that is not a listed effect is left alone, the music source included.
    if (it == soundList.end() || !source) return;
    soundList.erase(it);
    source->Stop();
    engine::Object::Destroy(source);
}

void AudioManager::SoundSwitch(bool on) {
    soundSwitch = on;
    engine::PlayerPrefs::SetInt("SoundSwitch", on ? 1 : 0);
}

void AudioManager::ClearFinishedSounds() {
    // Going down by index keeps the unvisited positions valid after an erase: removing entry 2 of
    // 4 shifts only entry 3, already visited. The test comes before the decrement, so an empty
    // list ends the loop at once.
    for (auto i = soundList.size(); i-- > 0;) {
        engine::AudioSource* source = soundList[i].Get();
        if (source && source->IsPlaying()) continue;
        if (source) engine::Object::Destroy(source);
        soundList.erase(soundList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
