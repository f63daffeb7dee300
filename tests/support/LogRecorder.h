#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Debug.h"

namespace quintile::test {

/// Records the warnings and errors logged from its creation on (until the engine ends, which forgets
/// every hook).
class LogRecorder {
public:
    LogRecorder() {
        hook_ = engine::Debug::AddLogHook([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Warning) warnings.push_back(message);
            if (type == engine::LogType::Error) errors.push_back(message);
        });
    }
    ~LogRecorder() { engine::Debug::RemoveHook(hook_); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    engine::Debug::HookId hook_;
};

}  // namespace quintile::test
