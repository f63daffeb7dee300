#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "core/BaseManager.h"
#include "core/JsonType.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/JsonMapper.h"

/// One JSON file per record: written to the per-user data folder, read from the package's read-only
/// data folder first, then from the per-user folder. Keeps no cache.
///
/// A save serialises the record at once and leaves the disk work to the save queue (a temporary file
/// and a rename, so a crash never leaves a cut file); a load sees a save still queued. A file that
/// cannot be read or does not fit the record is kept aside under a new name (a package file is left
/// where it is) with a warning, and the record's defaults are used. When it cannot be moved, it is
/// not saved over for the rest of the run. A load never throws.
class JsonMgr : public BaseManager<JsonMgr> {
public:
    template <class T>
    void SaveData(const T& data, const std::string& fileName, JsonType type = Mapper);
    /// The record of that file, or a fresh one (its defaults) when there is none.
    template <class T>
    T LoadData(const std::string& fileName, JsonType type = Mapper);
    /// Keeps the file aside as an unreadable one is, for a record whose content the caller rejects.
    void KeepAside(const std::string& fileName, const std::string& reason);

private:
    static engine::json::Options OptionsOf(JsonType type, const std::string& fileName) {
        return {type == Mapper, fileName};
    }
    static std::filesystem::path UserFile(const std::string& fileName);
    /// The text to read and where it came from; nothing when neither folder has the file.
    struct Source {
        std::string text;
        std::filesystem::path path;
        bool inPackage = false;
    };
    std::optional<Source> Read(const std::string& fileName);
    void Write(const std::string& fileName, std::string text);
    void SetAside(const std::string& fileName, const Source& source, const std::string& reason);

    /// Bad files that could not be moved aside; saves leave them alone.
    std::set<std::string> held;
};

template <class T>
void JsonMgr::SaveData(const T& data, const std::string& fileName, JsonType type) {
    const engine::json::Options options = OptionsOf(type, fileName);
    Write(fileName, engine::json::Dump(engine::json::ToJson(data, options), fileName));
}

template <class T>
T JsonMgr::LoadData(const std::string& fileName, JsonType type) {
    T record{};
    const std::optional<Source> source = Read(fileName);
    if (!source) return record;
    try {
        const auto parsed = engine::json::Parse(source->text);
        // Reading null would give the defaults without a word; no save ever writes one.
        if (parsed.is_null()) throw engine::Fault("the file holds no record, only null");
        engine::json::FromJson(parsed, record, OptionsOf(type, fileName));
    } catch (const std::exception& error) {
        SetAside(fileName, *source, error.what());
        return T{};
    }
    return record;
}
