/*
 * Finds, queues and sets aside the text of records, while the header's templates turn it into
 * objects and back. Read returns the text with its origin, and SetAside uses that origin to decide
 * what happens to a bad file. A name that lands in held is refused by Write from then on.
 */
#include "core/JsonMgr.h"

#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SaveQueue.h"
#include "engine/runtime/Debug.h"

std::filesystem::path JsonMgr::UserFile(const std::string& fileName) {
    return engine::Paths::PersistentDataPath() / (fileName + ".json");
}

std::optional<JsonMgr::Source> JsonMgr::Read(const std::string& fileName) {
    const std::filesystem::path packaged = engine::Paths::StreamingAssetsPath() / (fileName + ".json");
    const bool inPackage = engine::File::Exists(packaged);
    const std::filesystem::path path = inPackage ? packaged : UserFile(fileName);
    if (!inPackage) {
        // A save still on its way to the disk is the file's content.
        if (auto queued = engine::SaveQueue::Current().Pending(path)) return Source{std::move(*queued), path, false};
    }
    // Comes after the queue look-up, because a first save may be queued before its file exists.
    if (!engine::File::Exists(path)) return std::nullopt;
    try {
        return Source{engine::File::ReadAllText(path), path, inPackage};
    } catch (const engine::Fault& error) {
        // The text stays empty because SetAside needs only the path and the origin.
        const Source unreadable{{}, path, inPackage};
        SetAside(fileName, unreadable, error.what());
        return std::nullopt;
    }
}

void JsonMgr::Write(const std::string& fileName, std::string text) {
    // The save is dropped without a message; writing would replace the bad file that could not be
    // moved.
    if (held.contains(fileName)) return;
    // The record stays in memory, so a failed write is retried by its next save.
    engine::SaveQueue::Current().Write(UserFile(fileName), std::move(text));
}

void JsonMgr::SetAside(const std::string& fileName, const Source& source, const std::string& reason) {
    // A package file is neither moved nor held, so Write still accepts the name.
    if (source.inPackage) {
        engine::Debug::LogWarning("packaged save file " + source.path.string() +
                                  " is unusable, defaults used: " + reason);
        return;
    }
    if (engine::File::TryKeepAside(source.path, reason)) return;
    held.insert(fileName);
    engine::Debug::LogError(fileName + " keeps its defaults and is not saved in this run");
}

void JsonMgr::KeepAside(const std::string& fileName, const std::string& reason) {
    // An unreadable file is already set aside inside Read, which then returns nothing, so it is
    // not handled twice.
    if (const std::optional<Source> source = Read(fileName)) SetAside(fileName, *source, reason);
}
