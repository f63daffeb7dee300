#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/ServiceRegistry.h"

namespace engine {

class SaveQueue;

/// The key-value preference store: int, float and text values by key, kept as one JSON file in the
/// per-user data folder. Read once, when first used; written by `Save` and when the engine ends.
/// A getter answers its default when the key is absent, holds another kind of value or a number out of
/// the type's range (logged). A store file that cannot be read is kept aside; when even that fails,
/// the store starts empty and is not saved over it in this run.
class PlayerPrefs : public EngineService<PlayerPrefs> {
public:
    static constexpr std::string_view fileName = "PlayerPrefs.json";

    explicit PlayerPrefs(ServiceRegistry& services);
    /// Saves unsaved changes.
    ~PlayerPrefs();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Hands the store to the save queue (a temporary file and a rename, off the main thread); a
    /// failure goes to the log.
    static void Save();

private:
    void Load();
    void Set(std::string_view key, nlohmann::ordered_json value);
    const nlohmann::ordered_json* Find(std::string_view key) const;
    /// The key's number when it is of that kind and fits `T`.
    template <class T>
    std::optional<T> NumberAt(std::string_view key, bool (nlohmann::ordered_json::*isKind)() const) const;
    void Write();

    SaveQueue& saves_;
    std::filesystem::path path_;
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    bool dirty_ = false;
    bool held_ = false;
};

}  // namespace engine
