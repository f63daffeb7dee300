#pragma once

#include <string>

namespace engine::detail {

/// Inside a catch block: throws the fault being handled again with `where` put in front of its message,
/// keeping its kind, so a missing sprite still reads as a missing asset to the caller.
[[noreturn]] void RethrowIn(const std::string& where);

}  // namespace engine::detail
