/*
 * Checks PlayerPrefs, a store of typed values kept in a JSON file in the harness's data folder.
 * The file is loaded on first use, so tests that plant their own content write it before they
 * touch a value. Save hands the write to SaveQueue, which has to be drained before the file is
 * looked at; ending the engine saves as well. A store that cannot be read is moved aside as .bad,
 * and the callers' defaults serve.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/File.h"
#include "engine/platform/SaveQueue.h"
#include "engine/runtime/Debug.h"
#include "engine/testing/Harness.h"
#include "tests/support/LogRecorder.h"

namespace {

using engine::PlayerPrefs;
using testing::HasSubstr;

class PlayerPrefsTest : public testing::Test {
protected:
    std::filesystem::path PrefsFile() const { return harness.DataDir() / PlayerPrefs::fileName; }

    void WatchWarnings() {
        // The hook keeps a pointer to the fixture and writes to its list, so the list must outlive
        // the engine that calls the hook.
        engine::Debug::AddLogHook([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Warning) warnings.push_back(message);
        });
    }

    // Declared before the harness and so destroyed after it: a warning logged while the engine
    // ends still finds a live list.
    std::vector<std::string> warnings;
    engine::testing::Harness harness;
};

TEST_F(PlayerPrefsTest, ValuesAreTypedAndAbsentKeysGiveTheDefault) {
    PlayerPrefs::SetInt("SoundSwitch", 0);
    PlayerPrefs::SetFloat("Volume", 0.65f);
    PlayerPrefs::SetString("RealGiftEndTime", "2025/3/3 12:00:00");
    EXPECT_EQ(PlayerPrefs::GetInt("SoundSwitch", 1), 0);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.65f);
    EXPECT_EQ(PlayerPrefs::GetString("RealGiftEndTime"), "2025/3/3 12:00:00");

    EXPECT_EQ(PlayerPrefs::GetInt("Missing", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("PhoneIsRedeem"), "");
    // A value of another kind is treated like a missing key: it is not converted, and the caller's
    // default comes back.
    EXPECT_EQ(PlayerPrefs::GetInt("Volume", 7), 7) << "a float is not an int";
    EXPECT_EQ(PlayerPrefs::GetString("SoundSwitch", "none"), "none");

    EXPECT_TRUE(PlayerPrefs::HasKey("Volume"));
    PlayerPrefs::DeleteKey("Volume");
    EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
}

TEST_F(PlayerPrefsTest, ValuesSurviveARestartOfTheEngine) {
    PlayerPrefs::SetInt("RealGiftOpen", 1000);
    PlayerPrefs::SetFloat("Volume", 0.5f);
    PlayerPrefs::Save();
    // Set after the save, so only the save at the engine's end can carry it over the restart.
    PlayerPrefs::SetString("Unsaved", "kept when the engine ends");
    harness.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("RealGiftOpen"), 1000);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Unsaved"), "kept when the engine ends");
}

TEST_F(PlayerPrefsTest, CutTemporaryFileNeverReplacesTheStore) {
    PlayerPrefs::SetInt("SoundSwitch", 0);
    PlayerPrefs::Save();
    // Waits for the queued write, so that it cannot meet the temporary file planted next.
    engine::SaveQueue::Current().Drain();
    // A crash during a save leaves a cut temporary file beside the store.
    std::filesystem::path temporary = PrefsFile();
    temporary += ".tmp";
    // The planted text says 1 where the store says 0, so the value read after the restart tells
    // which file was used.
    engine::File::AppendAllText(temporary, R"({"SoundSwitch": 1, "Real)");
    harness.Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("SoundSwitch", 1), 0);

    // A save that cannot write its temporary file fails in the log and leaves the store as it was.
    std::filesystem::remove(temporary);
    // A folder under the temporary file's name makes opening that file for writing fail.
    std::filesystem::create_directory(temporary);
    std::vector<std::string> errors;
    engine::Debug::AddLogHook([&errors](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(message);
    });
    PlayerPrefs::SetInt("SoundSwitch", 1);
    PlayerPrefs::Save();
    engine::SaveQueue::Current().Drain();
    // Delivers messages still waiting for their hooks. It comes after the drain, when the failed
    // write has been logged.
    engine::Debug::DispatchMainThreadHooks();
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("cannot save PlayerPrefs.json")));
    EXPECT_THAT(engine::File::ReadAllText(PrefsFile()), HasSubstr(R"("SoundSwitch": 0)"));
    // Clears the way for the save made when the engine ends.
    std::filesystem::remove(temporary);
}

TEST_F(PlayerPrefsTest, UnreadableStoreIsKeptAsideAndLogged) {
    engine::File::WriteAllText(PrefsFile(), R"({"SoundSwitch": 0, "RealGift)");
    harness.Restart();
    // Hooked before the first read, because that read loads the store and logs the warning.
    WatchWarnings();
    EXPECT_EQ(PlayerPrefs::GetInt("SoundSwitch", 1), 1) << "the defaults serve";
    std::filesystem::path aside = PrefsFile();
    aside += ".bad";
    EXPECT_EQ(engine::File::ReadAllText(aside), R"({"SoundSwitch": 0, "RealGift)");
    EXPECT_THAT(warnings, testing::ElementsAre(HasSubstr("PlayerPrefs.json.bad")));
}

TEST_F(PlayerPrefsTest, NumbersOutOfTheirTypesRangeGiveTheDefaultAndAreLogged) {
    // 99999999999 fits in 64 bits but not in an int, the next two fit in no 64-bit integer, and
    // 1e39 is beyond the largest float, about 3.4e38.
    engine::File::WriteAllText(PrefsFile(), R"({"Big": 99999999999, "Beyond64Bits": 99999999999999999999,
        "BelowMinus64Bits": -99999999999999999999, "Huge": 1e39, "Fine": 2.5, "Whole": -7})");
    quintile::test::LogRecorder log;
    EXPECT_EQ(PlayerPrefs::GetInt("Big", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Beyond64Bits", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("BelowMinus64Bits", 1), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Huge", 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Fine"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("Whole"), -7);
    EXPECT_EQ(PlayerPrefs::GetInt("Fine", 7), 7) << "a float in range is another kind, not an error";
    // One warning each for Big, Beyond64Bits, BelowMinus64Bits and Huge; asking for Fine as an int
    // adds none.
    EXPECT_EQ(log.warnings.size(), 4u);

    // JSON has no way to write NaN or infinity. Each attempt adds a warning, which takes the count
    // from four to six, and the old value stays.
    PlayerPrefs::SetFloat("Fine", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("Fine", std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Fine"), 2.5f) << "a number the file cannot hold is not stored";
    EXPECT_EQ(log.warnings.size(), 6u);
}

TEST_F(PlayerPrefsTest, DeeplyNestedStoreIsKeptAside) {
    // The text is well-formed JSON with b set to 0, so getting the default 1 shows that its depth
    // alone made it unreadable. A parser that calls itself for each level could run out of stack
    // here.
    const std::string deep = R"({"a":)" + std::string(120'000, '[') + std::string(120'000, ']') + R"(,"b":0})";
    engine::File::WriteAllText(PrefsFile(), deep);
    EXPECT_EQ(PlayerPrefs::GetInt("b", 1), 1);
    std::filesystem::path aside = PrefsFile();
    aside += ".bad";
    EXPECT_TRUE(engine::File::Exists(aside));
}

TEST_F(PlayerPrefsTest, StoreThatCannotBeKeptAsideStartsEmptyAndIsNotSavedOver) {
    engine::File::WriteAllText(PrefsFile(), R"({"SoundSwitch": 0, "RealGift)");
    std::filesystem::path aside = PrefsFile();
    aside += ".bad";
    // The link points to itself, so the name is taken but following it fails, which stops the
    // store from being moved there.
    std::filesystem::create_symlink(aside.filename(), aside);
    quintile::test::LogRecorder log;
    EXPECT_EQ(PlayerPrefs::GetInt("SoundSwitch", 1), 1);
    EXPECT_FALSE(log.errors.empty());
    PlayerPrefs::SetInt("SoundSwitch", 1);
    PlayerPrefs::Save();
    // The restart ends the engine, which would save as well, so both that save and the one above
    // must leave the unreadable file alone.
    harness.Restart();
    EXPECT_EQ(engine::File::ReadAllText(PrefsFile()), R"({"SoundSwitch": 0, "RealGift)");
}

}  // namespace
