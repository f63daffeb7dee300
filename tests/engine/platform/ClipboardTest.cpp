/*
 * Checks that a headless engine's clipboard starts empty, returns the text last set, and is empty
 * again once the harness restarts the engine.
 */
#include "engine/platform/Clipboard.h"

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace {

TEST(ClipboardTest, HeadlessClipboardKeepsTheTextForTheEngine) {
    engine::testing::Harness harness;
    EXPECT_EQ(engine::Clipboard::GetText(), "");
    engine::Clipboard::SetText("support@example.com");
    EXPECT_EQ(engine::Clipboard::GetText(), "support@example.com");
    harness.Restart();
    EXPECT_EQ(engine::Clipboard::GetText(), "");
}

}  // namespace
