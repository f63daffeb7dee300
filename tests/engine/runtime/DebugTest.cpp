/*
 * Checks the two ways a log line reaches a hook, and that it also lands in a file. A threaded hook
 * runs on the thread that logs, before the logging call returns, while a main hook gets a worker's
 * line when the next frame is stepped. The harness supplies both that frame and the data folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/runtime/Debug.h"
#include "engine/testing/Harness.h"

using engine::Debug;
using engine::LogType;

namespace {

// One received line together with the thread its hook ran on, which is how the test tells the two
// deliveries apart.
struct Line {
    std::string message;
    LogType type;
    std::thread::id thread;
};

TEST(DebugTest, WorkerThreadLogReachesThreadedHookAtOnceAndMainHookOnNextFrame) {
    engine::testing::Harness harness;
    std::vector<Line> threaded;
    std::vector<Line> main;
    std::mutex mutex;
    Debug::AddThreadedLogHook([&](const std::string& message, const std::string&, LogType type) {
        // This hook runs on whichever thread logs, so its vector needs the lock. The main hook
        // does without one because the worker's line reaches it on the stepping thread.
        std::lock_guard lock(mutex);
        threaded.push_back({message, type, std::this_thread::get_id()});
    });
    Debug::AddLogHook([&](const std::string& message, const std::string&, LogType type) {
        main.push_back({message, type, std::this_thread::get_id()});
    });

    std::thread::id worker;
    std::thread thread([&] {
        worker = std::this_thread::get_id();
        Debug::LogError("from worker");
    });
    // After the join, worker and threaded can be read without the lock. No frame has run yet, so
    // main must still be empty.
    thread.join();

    ASSERT_EQ(threaded.size(), 1u);
    EXPECT_EQ(threaded[0].message, "from worker");
    EXPECT_EQ(threaded[0].type, LogType::Error);
    EXPECT_EQ(threaded[0].thread, worker);
    EXPECT_TRUE(main.empty());

    harness.Step();
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main[0].thread, std::this_thread::get_id());
}

TEST(DebugTest, LinesGoToTheLogFileInTheDataFolder) {
    engine::testing::Harness harness;
    Debug::LogWarning("disk is fine");
    // The harness is still alive here, so the line has to be in the file already, without waiting
    // for shutdown.
    std::ifstream file(harness.DataDir() / "quintile.log");
    std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find("[warning] disk is fine"), std::string::npos);
}

}  // namespace
