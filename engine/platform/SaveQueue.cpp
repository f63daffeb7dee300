/*
 * Hands whole-file saves to background threads, one per parent folder, each started by the first
 * save into its folder. One mutex guards the folder map and every folder's state; a writer lets go
 * of it only while bytes go to disk. A job moves from `queued` to `writing` and is then cleared,
 * which is what `Pending` looks up and `Drain` waits for.
 */
#include "engine/platform/SaveQueue.h"

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/File.h"
#include "engine/runtime/Debug.h"

namespace engine {

struct SaveQueue::Folder {
    struct Job {
        std::filesystem::path path;
        std::string bytes;
    };
    /// Oldest first; at most one job per file.
    std::vector<Job> queued;
    std::optional<Job> writing;
    std::condition_variable wake;
    bool stopping = false;
    std::thread writer;
};

SaveQueue::SaveQueue() = default;

SaveQueue::~SaveQueue() {
    {
        // This lock must end before the joins below, because each writer needs the mutex to finish
        // its queue.
        std::lock_guard lock(mutex_);
        for (auto& [name, folder] : folders_) {
            folder->stopping = true;
            folder->wake.notify_one();
        }
    }
    // Writers finish their queues before they stop.
    for (auto& [name, folder] : folders_) folder->writer.join();
}

void SaveQueue::Write(const std::filesystem::path& path, std::string bytes) {
    std::lock_guard lock(mutex_);
    std::unique_ptr<Folder>& folder = folders_[path.parent_path()];
    if (!folder) {
        folder = std::make_unique<Folder>();
        // The new thread first waits for the mutex held here, so it starts with the job below
        // already queued.
        folder->writer = std::thread([this, &target = *folder] { RunWriter(target); });
    }
    auto& queued = folder->queued;
    // Only waiting jobs are replaced: while version 1 is being written, version 2 is queued behind
    // it, and version 3 then overwrites version 2.
    const auto same =
        std::find_if(queued.begin(), queued.end(), [&path](const Folder::Job& job) { return job.path == path; });
    if (same != queued.end()) {
        same->bytes = std::move(bytes);
        return;
    }
    queued.push_back({path, std::move(bytes)});
    folder->wake.notify_one();
}

std::optional<std::string> SaveQueue::Pending(const std::filesystem::path& path) const {
    std::lock_guard lock(mutex_);
    const auto found = folders_.find(path.parent_path());
    if (found == folders_.end()) return std::nullopt;
    const Folder& folder = *found->second;
    // The queue is searched first because a queued job is newer than the one being written.
    for (const Folder::Job& job : folder.queued) {
        if (job.path == path) return job.bytes;
    }
    if (folder.writing && folder.writing->path == path) return folder.writing->bytes;
    return std::nullopt;
}

void SaveQueue::Drain() {
    std::unique_lock lock(mutex_);
    written_.wait(lock, [this] {
        return std::all_of(folders_.begin(), folders_.end(),
                           [](const auto& entry) { return entry.second->queued.empty() && !entry.second->writing; });
    });
}

void SaveQueue::RunWriter(Folder& folder) {
    std::unique_lock lock(mutex_);
    for (;;) {
        folder.wake.wait(lock, [&folder] { return folder.stopping || !folder.queued.empty(); });
        // An empty queue gets past the wait only when stopping.
        if (folder.queued.empty()) return;
        folder.writing = std::move(folder.queued.front());
        folder.queued.erase(folder.queued.begin());
        const Folder::Job& job = *folder.writing;
        lock.unlock();
        try {
            File::WriteAllText(job.path, job.bytes);
        } catch (const std::exception& error) {
            Debug::LogError("cannot save " + job.path.filename().string() + ": " + error.what());
        }
        lock.lock();
        // Cleared after a failed write too, or `Drain` would wait forever.
        folder.writing.reset();
        written_.notify_all();
    }
}

}  // namespace engine
