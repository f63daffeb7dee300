/*
 * Plays short generated clips and checks state and position against engine time. The fixture's
 * tests step a harness, so half a second of sound passes as fast as the frames can run. The last
 * two tests build an engine of their own to reach a real mixer, and skip themselves where no audio
 * device opens. Sources hold plain pointers to clips, so in all these tests the clips are created
 * before the engine and destroyed after it.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Heap.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Harness.h"
#include "tests/support/AssetFolder.h"

using engine::AudioSource;
using quintile::test::AssetFolder;

namespace {

class AudioSourceTest : public testing::Test {
protected:
    // Writes an 8-bit mono WAV at 8000 Hz, so 0.5 s is 4000 bytes of samples. The name is the file
    // name too, and a second clip of that name would overwrite the first.
    std::unique_ptr<engine::AudioClip> Clip(const char* name, double seconds) {
        const auto file = folder.Root() / (std::string(name) + ".wav");
        AssetFolder::WriteWav(file, 8000, 1, 8, seconds);
        return engine::AudioClip::FromFile(file, name);
    }
    AudioSource* Source(const engine::AudioClip* clip, bool loop = false, const char* name = "Sound") {
        auto* source = engine::GameObject::Create(name)->AddComponent<AudioSource>();
        // The source does not own the clip, which has to live as long as the source may play it.
        source->clip = clip;
        source->loop = loop;
        return source;
    }

    // Declared in order of need: Clip writes into the folder, so the folder comes before the
    // clips. The harness comes last and is destroyed first, while the clips its sources point to
    // still exist.
    AssetFolder folder;
    std::unique_ptr<engine::AudioClip> effect = Clip("effect", 0.5);
    std::unique_ptr<engine::AudioClip> music = Clip("music", 2.0);
    engine::testing::Harness harness;
};

TEST_F(AudioSourceTest, EffectsOverlapAndEachStopsAfterItsClipLength) {
    AudioSource* first = Source(effect.get());
    AudioSource* second = Source(effect.get());
    // The first sound runs from 0 to 0.5 s and the second from 0.3 to 0.8 s. The checks at 0.3,
    // 0.55 and 0.85 s find both playing, then the second alone, then none.
    first->Play();
    harness.Advance(0.3f);
    second->Play();
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_NEAR(first->PlaybackTime(), 0.3f, 1e-3f);

    harness.Advance(0.25f);
    EXPECT_FALSE(first->IsPlaying()) << "its 0.5 s are over";
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_NEAR(first->PlaybackTime(), 0.5f, 1e-3f) << "an ended clip stays at its end";

    harness.Advance(0.3f);
    EXPECT_FALSE(second->IsPlaying());
}

TEST_F(AudioSourceTest, PausedMusicGoesOnWhereItWas) {
    AudioSource* source = Source(music.get(), true);
    source->Play();
    harness.Advance(0.5f);
    source->Pause();
    // The pause is longer than the 2 s clip. Had time run on, the loop would stand at 3.5 - 2 =
    // 1.5 s and not at 0.5 s.
    harness.Advance(3.0f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->PlaybackTime(), 0.5f, 1e-3f);

    source->UnPause();
    harness.Advance(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlaybackTime(), 0.75f, 1e-3f);
    // A whole round of the clip: 0.75 + 2.0 = 2.75 s, less one length of 2 s, is 0.75 s again.
    harness.Advance(2.0f);
    EXPECT_TRUE(source->IsPlaying()) << "a looping clip never ends";
    EXPECT_NEAR(source->PlaybackTime(), 0.75f, 1e-3f) << "and starts over after its length";

    source->Play();
    EXPECT_NEAR(source->PlaybackTime(), 0.0f, 1e-6f) << "Play starts from the beginning";
}

TEST_F(AudioSourceTest, WhatCannotPlayDoesNothing) {
    AudioSource* silent = Source(nullptr);
    silent->Play();
    silent->Pause();
    silent->UnPause();
    EXPECT_FALSE(silent->IsPlaying()) << "no clip";

    AudioSource* hidden = Source(effect.get());
    // Hiding the object is enough to disable the source on it, so the later Play has no effect.
    hidden->GetGameObject()->SetActive(false);
    hidden->Play();
    EXPECT_FALSE(hidden->IsPlaying()) << "a disabled source";

    AudioSource* stopped = Source(music.get(), true);
    stopped->Play();
    // Stop also sets the position back to 0, unlike Pause, which keeps it for UnPause.
    stopped->Stop();
    stopped->UnPause();
    EXPECT_FALSE(stopped->IsPlaying()) << "UnPause does not restart a stopped source";
    EXPECT_EQ(stopped->PlaybackTime(), 0.0f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingASourceStopsIt) {
    AudioSource* disabled = Source(music.get(), true);
    AudioSource* destroyed = Source(music.get(), true);
    disabled->Play();
    destroyed->Play();
    disabled->SetEnabled(false);
    EXPECT_FALSE(disabled->IsPlaying());
    disabled->SetEnabled(true);
    EXPECT_FALSE(disabled->IsPlaying()) << "enabling again does not resume";

    // The original is playing at this point, so a copy that took over the playback state would be
    // playing too.
    AudioSource* copy = engine::GameObject::Instantiate(*destroyed);
    EXPECT_FALSE(copy->IsPlaying()) << "a copy has the clip but not the playback";
    EXPECT_EQ(copy->clip, music.get());
    EXPECT_TRUE(copy->loop);

    // The destroyed source is not touched after this frame. The copy is checked once more, since
    // the end of its original must not start it.
    engine::Object::Destroy(destroyed->GetGameObject());
    harness.Step();
    EXPECT_FALSE(copy->IsPlaying());
}

TEST_F(AudioSourceTest, MusicOnAKeptObjectPlaysOnAcrossSceneLoads) {
    // The next scene builds nothing, so whatever still plays after the load was carried over.
    harness.GetEngine().Scenes().RegisterScene("Next", [] {});
    AudioSource* musicSource = Source(music.get(), true, "BGMusic");
    engine::Object::DontDestroyOnLoad(musicSource->GetGameObject());
    musicSource->Play();
    AudioSource* effectSource = Source(effect.get());
    effectSource->Play();
    // The id is taken while the source still exists, because its pointer must not be used after
    // the load.
    const engine::Object::Id effectId = effectSource->GetInstanceID();

    harness.GetEngine().Scenes().LoadScene("Next");
    harness.Advance(1.0f);
    EXPECT_TRUE(musicSource->IsPlaying());
    // A full second of playback in the second after the load was requested: the switch neither
    // restarted the music nor held it up.
    EXPECT_NEAR(musicSource->PlaybackTime(), 1.0f, 1e-3f);
    EXPECT_FALSE(engine::Object::IsAlive(effectId)) << "the scene's own source went with it";
}

// Sound through SDL_mixer (the dummy driver under ctest) keeps the silent back end's timing.
TEST(AudioSystemTest, ADeviceDecodesClipsFromTheirBytesAndKeepsTheSameTiming) {
    AssetFolder folder;
    const auto tone = engine::AudioClip::FromFile(AssetFolder::Data("tone.ogg"), "tone");
    const auto undecodableFile = folder.Root() / "odd.wav";
    // A format the mixer cannot decode, in a file whose header is still readable: 4000 samples /
    // 8000 Hz give a length of 0.5 s, the same as the tone.
    constexpr std::uint16_t unknownFormat = 0x1234;
    AssetFolder::WriteBytes(undecodableFile,
                            quintile::test::WavBytes().Format(unknownFormat, 1, 8000, 8).Fact(4000).Data(100).Bytes());
    const auto undecodable = engine::AudioClip::FromFile(undecodableFile, "odd");

    // Declared before the engine, so that the list outlives it; the hook below holds a reference
    // to this list.
    std::vector<std::string> errors;
    engine::Engine engine(engine::EngineSettings{{}, false, {}});
    if (!engine::AudioSystem::Current().HasOutput()) GTEST_SKIP() << "no audio device opens here";
    // Added after the engine has started, so errors from its start-up are not among those counted.
    engine::Debug::AddLogHook([&errors](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(message);
    });
    auto* object = engine::GameObject::Create("Sound");
    auto* played = object->AddComponent<AudioSource>();
    auto* broken = object->AddComponent<AudioSource>();
    played->clip = tone.get();
    broken->clip = undecodable.get();
    played->Play();
    broken->Play();
    engine.Step(0.25f);
    EXPECT_TRUE(played->IsPlaying());
    EXPECT_TRUE(broken->IsPlaying()) << "silent, but for its length";
    // One message for the clip that cannot be decoded, and none for the tone on the same object.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("odd"), std::string::npos);
    // This brings the time to 0.55 s, past the 0.5 s of both clips. The undecodable one ends on
    // time although it made no sound.
    engine.Step(0.3f);
    EXPECT_FALSE(played->IsPlaying());
    EXPECT_FALSE(broken->IsPlaying());
}

// A clip holds its samples at the device's rate and no more: the mixer's conversion works in a buffer
// several times that size.
TEST(AudioSystemTest, ADecodedClipHoldsOnlyItsSamples) {
    // The file is mono at half of 44.1 kHz, so decoding has to convert it and make it grow: 220500
    // bytes of samples become up to 882000.
    constexpr std::uint32_t rate = 22050;
    constexpr std::uint32_t seconds = 5;
    AssetFolder folder;
    const auto file = folder.Root() / "music.wav";
    AssetFolder::WriteWav(file, rate, 1, 16, seconds);
    const auto music = engine::AudioClip::FromFile(file, "music");
    engine::Engine engine(engine::EngineSettings{{}, false, {}});
    if (!engine::AudioSystem::Current().HasOutput()) GTEST_SKIP() << "no audio device opens here";
    auto* source = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
    source->clip = music.get();
    // Measured once the clip is read and the source exists, so the difference covers what Play
    // itself allocates and keeps.
    const std::size_t before = engine::Heap::InUse();
    source->Play();
    const std::size_t after = engine::Heap::InUse();
    // At most the 44.1 kHz stereo 16-bit samples a mixer opened at its defaults holds, and their channel.
    const std::size_t samples = std::size_t{44100} * seconds * 2 * 2;
    // The limit is 44100 * 5 * 2 * 2 = 882000 bytes and a quarter more, 1102500 in all. The sizes
    // are unsigned, so a heap that shrank counts as 0 instead of wrapping round to a huge number.
    EXPECT_LT(after > before ? after - before : 0, samples + samples / 4);
}

}  // namespace
