/*
 * Checks that queued saves do not hold up the caller, keep the newest bytes for a file and leave
 * no half-written one. One test blocks the writer on a pipe, looks at what is pending, then
 * releases it and drains the queue. The other kills a saving process and reads what it left on
 * disk.
 */
#include "engine/platform/SaveQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/File.h"
#include "engine/runtime/Debug.h"
#include "engine/testing/Harness.h"

namespace {

using engine::SaveQueue;
using testing::HasSubstr;

class SaveQueueTest : public testing::Test {
protected:
    std::filesystem::path FileNamed(const char* name) const { return harness.DataDir() / name; }

    engine::testing::Harness harness;
    SaveQueue& queue = SaveQueue::Current();
};

// A named pipe in place of the temporary file holds the writer in its `open` until the test reads it:
// a disk that does not answer.
TEST_F(SaveQueueTest, AStuckDiskNeitherHoldsTheCallerNorHidesTheNewestBytes) {
    std::vector<std::string> errors;
    engine::Debug::AddLogHook([&errors](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(message);
    });
    const auto stuck = FileNamed("Stuck.json");
    const auto other = FileNamed("Other.json");
    engine::File::WriteAllText(stuck, "old");
    auto pipe = stuck;
    pipe += ".tmp";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    // This save stays pending while it is being written. The writer cannot leave it until the pipe
    // has a reader, so Other.json waits behind it.
    queue.Write(stuck, "new");
    queue.Write(other, "first");
    queue.Write(other, "second");
    EXPECT_EQ(queue.Pending(stuck), "new");
    EXPECT_EQ(queue.Pending(other), "second") << "the newer save replaced the queued one";
    EXPECT_EQ(queue.Pending(FileNamed("Never.json")), std::nullopt);

    // A pipe cannot be flushed to disk: that write fails and the old file stays.
    std::ifstream(pipe).get();
    // Draining before the pipe had a reader would wait without end. The dispatch follows, once the
    // failed save has logged its error for the hook.
    queue.Drain();
    engine::Debug::DispatchMainThreadHooks();
    EXPECT_EQ(engine::File::ReadAllText(stuck), "old");
    EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("cannot save Stuck.json")));
    EXPECT_EQ(engine::File::ReadAllText(other), "second");
    EXPECT_EQ(queue.Pending(other), std::nullopt);
}

std::string Version(int number) {
    // Large enough that a write takes several system calls.
    return "{\"version\": " + std::to_string(number) + ", \"fill\": \"" + std::string(64 * 1024, 'x') + "\"}";
}

TEST(SaveQueueKillTest, AProcessKilledDuringABurstOfSavesLeavesAWholeVersion) {
    const auto folder = std::filesystem::temp_directory_path() / ("quintile-kill-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "GameData.json";
    engine::File::WriteAllText(file, Version(0));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A fork copies only the calling thread, so the child builds its own queue. The loop has
        // no exit, which keeps the child from running on into the rest of the test.
        SaveQueue saves;
        for (int number = 1;; ++number) saves.Write(file, Version(number));
    }
    // Let a few versions land, then cut the power mid-burst.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (engine::File::ReadAllText(file) == Version(0) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(child, SIGKILL);
    // Once the child is reaped, it can no longer change the file, which is then read at rest.
    int status = 0;
    ::waitpid(child, &status, 0);

    const std::string left = engine::File::ReadAllText(file);
    // In a file that starts with version 12, stoi skips the space after the first colon and stops
    // at the comma. Building version 12 again and comparing all of it shows up a cut or mixed
    // file.
    const auto number = std::stoi(left.substr(left.find(':') + 1));
    EXPECT_GT(number, 0) << "newer versions were saved";
    EXPECT_EQ(left, Version(number));
    std::filesystem::remove_all(folder);
}

}  // namespace
