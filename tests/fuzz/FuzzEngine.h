#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform/SaveQueue.h"
#include "engine/runtime/Debug.h"
#include "engine/testing/Harness.h"
#include "tests/support/AssetFolder.h"

namespace quintile::fuzz {

/// One headless engine for a fuzz target's whole run, on its own asset and data folders, with the log
/// kept off the disk (a run logs millions of warnings about bad input).
class FuzzEngine {
public:
    static FuzzEngine& Get() {
        static FuzzEngine instance;
        return instance;
    }

    test::AssetFolder assets;
    engine::testing::Harness harness{assets.Root()};

    /// A restart of the game on the same folders: every cache and service starts again.
    void Restart() {
        harness.Restart();
        QuietLog();
    }

    /// Removes what the loaders set aside, so the folder does not fill up over a run.
    void ClearDataFolder() {
        // A queued save still writing would race the removal and the next input's own write.
        engine::SaveQueue::Current().Drain();
        for (const auto& entry : std::filesystem::directory_iterator(harness.DataDir())) {
            std::error_code error;
            std::filesystem::remove_all(entry.path(), error);
        }
    }

    static std::string_view Text(const uint8_t* data, size_t size) {
        return {reinterpret_cast<const char*>(data), size};
    }

private:
    FuzzEngine() { QuietLog(); }
    static void QuietLog() { engine::Debug::SetLogFile("/dev/null"); }
};

}  // namespace quintile::fuzz
