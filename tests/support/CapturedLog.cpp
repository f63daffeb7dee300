// Keeps a green run quiet: each test's engine log lines are held and printed only when it fails.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "engine/runtime/Debug.h"

namespace {

class CapturedLog : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        lines_.str({});
        lines_.clear();
        engine::Debug::SetConsole(&lines_);
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        engine::Debug::SetConsole(nullptr);
        if (!test.result()->Failed() || lines_.str().empty()) return;
        std::cerr << "--- engine log of " << test.test_suite_name() << "." << test.name() << "\n" << lines_.str();
    }

private:
    std::ostringstream lines_;
};

// Appended before the tests run; the listener list owns it.
[[maybe_unused]] const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new CapturedLog);
    return true;
}();

}  // namespace
