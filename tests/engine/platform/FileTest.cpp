/*
 * Checks File on real files in the harness's data folder. Writing goes through a temporary file
 * that is renamed into place, and makes the folders the path lacks. Exists answers for files
 * alone, so a folder needs DirectoryExists.
 */
#include "engine/platform/File.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace {

using engine::File;

TEST(FileTest, WriteReplacesAppendAddsAndMissingFoldersAreMade) {
    engine::testing::Harness harness;
    const auto file = harness.DataDir() / "saves" / "GameDataInfo.json";
    File::WriteAllText(file, "first");
    File::WriteAllText(file, "second");
    EXPECT_EQ(File::ReadAllText(file), "second");
    File::AppendAllText(file, "\r\nthird");
    EXPECT_EQ(File::ReadAllText(file), "second\r\nthird");
    EXPECT_TRUE(File::Exists(file));
    EXPECT_FALSE(File::Exists(file.parent_path()));
    EXPECT_TRUE(File::DirectoryExists(file.parent_path()));
    EXPECT_FALSE(File::Exists(file.string() + ".tmp")) << "the temporary file is renamed away";
}

TEST(FileTest, ReadingAMissingFileIsAFault) {
    engine::testing::Harness harness;
    // A missing file throws rather than reading as empty text, so callers can tell the two apart.
    EXPECT_THROW(File::ReadAllText(harness.DataDir() / "none.json"), engine::Fault);
}

TEST(FileTest, KeptAsideFilesNeverOverwriteEachOther) {
    engine::testing::Harness harness;
    const auto file = harness.DataDir() / "Task.json";
    std::vector<std::string> names;
    // Each pass writes the same file anew and moves it away, so the second and third find .bad
    // taken and get numbers.
    for (const char* content : {"one", "two", "three"}) {
        File::WriteAllText(file, content);
        names.push_back(File::KeepAside(file, "cut").filename().string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Task.json.bad", "Task.json.bad-2", "Task.json.bad-3"}));
    EXPECT_EQ(File::ReadAllText(harness.DataDir() / "Task.json.bad-2"), "two");
    // The file is moved, not copied.
    EXPECT_FALSE(File::Exists(file));
}

}  // namespace
