#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

namespace quintile::test {

/// Writes its name into a shared journal each time it is called; subscribe `Heard` through a delegate.
struct JournalListener {
    std::vector<std::string>* journal;
    std::string name;
    /// Runs after the entry is written, so a listener can change the list it is in while a pass runs.
    std::function<void(JournalListener&)> then{};

    void Heard() {
        journal->push_back(name);
        if (then) then(*this);
    }
};

/// A running engine and the journal its listeners write into.
class JournalTest : public testing::Test {
protected:
    std::vector<std::string> journal;
    engine::testing::Harness harness;
};

}  // namespace quintile::test
