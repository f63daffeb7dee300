#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "shell/ExceptionHandler.h"
#include "shell/Fps.h"
#include "tests/support/AssetFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::filesystem::path> LogFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".log") files.push_back(entry.path());
    }
    return files;
}

/// The crash logger with its folder of logs: the parent of the application's data folder.
class ExceptionHandlerTest : public testing::Test {
protected:
    ExceptionHandler& MakeHandler(bool isHandler, bool quit = true) {
        auto* object = engine::GameObject::Create("ExceptionHandler");
        object->SetActive(false);
        auto* handler = object->AddComponent<ExceptionHandler>();
        handler->IsHandler = isHandler;
        handler->IsQuitWhenException = quit;
        object->SetActive(true);
        return *handler;
    }

    quintile::test::AssetFolder folder;
    engine::testing::Harness harness{folder.Root() / "data"};
};

TEST_F(ExceptionHandlerTest, ErrorsAndExceptionsGoToATimeNamedFileAndQuitWarningsDoNot) {
    MakeHandler(true);
    engine::Debug::LogWarning("only a warning");
    engine::Debug::Log("only a line");
    EXPECT_THAT(LogFiles(folder.Root()), IsEmpty());
    EXPECT_FALSE(harness.GetEngine().QuitRequested());

    engine::Debug::LogError("the board broke");
    const auto files = LogFiles(folder.Root());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), "2025_03_03 10_00_00.log");
    std::ifstream file(files[0], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_THAT(text, HasSubstr("[type]:Error\r\n[exception message]:the board broke\r\n[stack trace]:"));
    EXPECT_EQ(text.rfind("[time]:", 0), 0u);
    EXPECT_TRUE(harness.GetEngine().QuitRequested());
}

TEST_F(ExceptionHandlerTest, WithoutTheSettingNothingIsWrittenAndTheGameGoesOn) {
    MakeHandler(false);
    engine::Debug::LogError("ignored");
    EXPECT_THAT(LogFiles(folder.Root()), IsEmpty());
    EXPECT_FALSE(harness.GetEngine().QuitRequested());
}

/// What the reporting program wrote to `seen`: it runs on its own, so this waits up to a few seconds.
std::string ReportedArgument(const std::filesystem::path& seen) {
    for (int i = 0; i < 500 && !std::filesystem::exists(seen); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream report(seen);
    std::string argument;
    std::getline(report, argument);
    return argument;
}

TEST_F(ExceptionHandlerTest, TheReportingProgramGetsTheLogPathAndAnUnwritableFolderStillQuits) {
    const auto seen = folder.Root() / "reported.txt";
    quintile::test::AssetFolder::WriteText(folder.Root() / "Bug.exe",
                                           "#!/bin/sh\nprintf '%s' \"$1\" > '" + seen.string() + ".part' && mv '" +
                                               seen.string() + ".part' '" + seen.string() + "'\n");
    std::filesystem::permissions(folder.Root() / "Bug.exe", std::filesystem::perms::owner_all);
    MakeHandler(true);
    engine::Debug::LogError("first");
    const std::string logPath = (folder.Root() / "2025_03_03 10_00_00.log").string();
    EXPECT_EQ(ReportedArgument(seen), logPath);

    std::filesystem::remove(seen);
    std::filesystem::remove_all(logPath);
    std::filesystem::create_directory(logPath);  // a name that cannot be a file
    engine::Debug::LogError("second");
    EXPECT_TRUE(harness.GetEngine().QuitRequested());
    // Waited for, so the program does not outlive the folder it runs from.
    EXPECT_EQ(ReportedArgument(seen), logPath);
}

class FpsTest : public testing::Test {
protected:
    Fps& MakeOverlay() {
        auto* object = engine::GameObject::CreateUI("Fps");
        label = object->AddComponent<engine::Text>();
        object->SetActive(false);
        auto* fps = object->AddComponent<Fps>();
        fps->text = label;
        object->SetActive(true);
        return *fps;
    }

    engine::testing::Harness harness;
    engine::Text* label = nullptr;
};

TEST_F(FpsTest, ShowsTheAverageRateOfEachHalfSecond) {
    MakeOverlay();
    harness.Advance(0.3f, 0.02f);
    EXPECT_EQ(label->text, "");
    harness.Advance(0.25f, 0.02f);
    EXPECT_EQ(label->text, "FPS:50.00");
}

TEST_F(FpsTest, APausedGameShowsZero) {
    MakeOverlay();
    engine::Time::SetTimeScale(0.0f);
    harness.Advance(0.6f, 0.02f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(label->text, "FPS:0.00");
}

}  // namespace
