#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "engine/assets/AudioClip.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/Harness.h"
#include "tests/support/AssetFolder.h"

using engine::GameObject;

namespace {

class AudioManagerTest : public testing::Test {
protected:
    AudioManagerTest() {
        for (const char* name : {"bg", "bgm_MainScene"}) {
            quintile::test::AssetFolder::WriteWav(assets.Bundle("audio") / (std::string(name) + ".wav"), 8000, 1, 16,
                                                  4.0);
        }
        quintile::test::AssetFolder::WriteWav(assets.Bundle("audio") / "tap.wav", 8000, 1, 16, 0.2);
    }

    int EffectSources() const {
        GameObject* carrier = GameObject::Find("SoundObj");
        return carrier ? static_cast<int>(carrier->GetComponents<engine::AudioSource>().size()) : 0;
    }

    quintile::test::AssetFolder assets;
    engine::testing::Harness harness{assets.Root()};
};

TEST_F(AudioManagerTest, SoundIsOnWithoutAPreferenceAndOffCreatesNoCarriers) {
    EXPECT_TRUE(AudioManager::GetInstance().SoundSwitch());
    AudioManager::GetInstance().SoundSwitch(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundSwitch", 1), 0);
    AudioManager::GetInstance().PlaySound("tap");
    AudioManager::GetInstance().PlayMusic("bg");
    EXPECT_EQ(GameObject::Find("SoundObj"), nullptr);
    EXPECT_EQ(GameObject::Find("BGMusic"), nullptr);
}

TEST_F(AudioManagerTest, PlayingMusicIsNeverReplacedAndAPauseResumesTheSameTrackWhereItWas) {
    auto& audio = AudioManager::GetInstance();
    audio.SetBGMusicValue(0.65f);  // no music yet: forgotten
    audio.PlayMusic("bg");
    engine::AudioSource& music = *audio.bgMusic;
    EXPECT_EQ(music.clip->Name(), "bg");
    EXPECT_FLOAT_EQ(music.volume, 1.0f);
    audio.PlayMusic("bgm_MainScene");
    EXPECT_EQ(music.clip->Name(), "bg");

    harness.Advance(1.0f);
    audio.PauseMusic();
    const float pausedAt = music.PlaybackTime();
    harness.Advance(1.0f);
    audio.PlayMusic("bgm_MainScene");
    EXPECT_FALSE(audio.isPause);
    EXPECT_EQ(music.clip->Name(), "bg");
    EXPECT_NEAR(music.PlaybackTime(), pausedAt, 0.02f);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioManagerTest, EveryClickGetsASourceRemovedTheFrameAfterItsClipEnds) {
    for (int i = 0; i < 10; ++i) AudioManager::GetInstance().Click();
    harness.Step();
    EXPECT_EQ(EffectSources(), 10);
    harness.Advance(0.15f);
    EXPECT_EQ(EffectSources(), 10);
    harness.Advance(0.1f);
    harness.Step();
    EXPECT_EQ(EffectSources(), 0);
    EXPECT_TRUE(AudioManager::GetInstance().soundList.empty());

    AudioManager::GetInstance().PlaySound("missing");
    harness.Step();
    harness.Step();
    EXPECT_EQ(EffectSources(), 0) << "a source without clip goes with the next clean-up";
}

}  // namespace
