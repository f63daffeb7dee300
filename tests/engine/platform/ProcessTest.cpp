/*
 * Starts real programs and checks both outcomes: arguments arrive as given, and a program that
 * cannot be started throws in the caller.
 */
#include "engine/platform/Process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/File.h"
#include "engine/testing/Harness.h"

namespace {

TEST(ProcessTest, ArgumentsReachTheProgramUntouched) {
    engine::testing::Harness harness;
    // Quotes, spaces and shell syntax stay one argument: no shell splits or expands them.
    const auto target = harness.DataDir() / "\"crash log\"; echo $HOME.log";
    engine::Process::Start("/usr/bin/touch", {target.string()});
    // Nothing here waits for the program itself, only for its file: 500 tries of 10 ms allow about
    // five seconds.
    for (int tries = 0; tries < 500 && !engine::File::Exists(target); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(engine::File::Exists(target));
}

TEST(ProcessTest, ProgramThatCannotStartIsAFault) {
    EXPECT_THROW(engine::Process::Start("/no/such/Bug.exe", {"x"}), engine::Fault);
}

}  // namespace
