#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/runtime/ServiceRegistry.h"

namespace engine {

/// Takes the disk work of saves off the main thread. Each folder has one writer thread that writes
/// its files one after another through `File::WriteAllText` (temporary file, flush, rename), so a
/// file on disk is always an old or a newer whole version. A newer save of a file replaces its queued
/// older one. A failing write goes to the log with the file's name; the previous file stays.
///
/// Threads: every member may be called from any thread.
class SaveQueue : public EngineService<SaveQueue> {
public:
    SaveQueue();
    /// Waits for the queued writes.
    ~SaveQueue();

    void Write(const std::filesystem::path& path, std::string bytes);
    /// The bytes waiting for or being written to `path`, newest first; nothing when none are.
    std::optional<std::string> Pending(const std::filesystem::path& path) const;
    /// Returns once every write queued so far is on disk (or has failed).
    void Drain();

private:
    struct Folder;
    void RunWriter(Folder& folder);

    mutable std::mutex mutex_;
    std::condition_variable written_;
    std::map<std::filesystem::path, std::unique_ptr<Folder>> folders_;
};

}  // namespace engine
