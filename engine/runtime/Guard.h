#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/Debug.h"

namespace engine {

/// Runs one step of game code. A fault it throws ends that step only: it is logged as
/// "<owner>.<step>" and the caller goes on. Returns whether the step finished.
template <class Step>
bool RunGuarded(std::string_view owner, std::string_view step, Step&& run) {
    try {
        run();
        return true;
    } catch (...) {
        std::string context(owner);
        context += '.';
        context += step;
        Debug::LogCurrentException(context);
        return false;
    }
}

}  // namespace engine
