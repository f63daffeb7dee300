#pragma once

#include <string>
#include <utility>

namespace KestroNS {

/// The plugin's init failed: its code and the plugin's message.
struct InitFailedResult {
    InitFailedResult(int failureCode, std::string failureMessage)
        : code(failureCode), message(std::move(failureMessage)) {}

    int code = 0;
    std::string message;
};

}  // namespace KestroNS
