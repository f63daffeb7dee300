/*
 * Holds the preferences as one JSON object in memory and saves it whole through the save queue.
 * The constructor loads the file; setting and deleting change memory and mark the store dirty, and
 * an explicit save, or the destructor when changes remain, hands the text to the queue. Getters
 * fall back to the caller's default when a key is missing or holds another kind of value. The
 * static calls all act on the current instance.
 */
#include "engine/platform/PlayerPrefs.h"

#include <cmath>
#include <type_traits>

#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SaveQueue.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/JsonText.h"

namespace engine {

PlayerPrefs::PlayerPrefs(ServiceRegistry& services)
    // Made first, the queue ends after the store and takes its last save.
    : saves_(services.Service<SaveQueue>()), path_(Paths::PersistentDataPath() / fileName) {
    Load();
}

PlayerPrefs::~PlayerPrefs() {
    // An exception leaving a destructor would end the program, so this last write runs through the
    // guard.
    if (dirty_) RunGuarded("PlayerPrefs", "Save", [this] { Write(); });
}

void PlayerPrefs::Load() {
    if (!File::Exists(path_)) return;
    try {
        auto parsed = json::Parse(File::ReadAllText(path_));
        if (!parsed.is_object()) throw Fault("the preferences are not a JSON object");
        // Replaced only once the text has parsed as an object, so a failed load leaves the store
        // as it was.
        values_ = std::move(parsed);
    } catch (const std::exception& error) {
        // Keep the player's file for inspection rather than overwrite it with an empty store.
        if (File::TryKeepAside(path_, error.what())) return;
        // The unreadable file is still in place, and this flag makes `Write` return early so that
        // it is not overwritten. Setting and reading still work in memory.
        held_ = true;
        Debug::LogError("the preferences start empty and are not saved in this run");
    }
}

template <class T>
std::optional<T> PlayerPrefs::NumberAt(std::string_view key, bool (nlohmann::ordered_json::*isKind)() const) const {
    const auto* value = Find(key);
    if (!value) return std::nullopt;
    // A whole number beyond 64 bits parses as a float: for an int it is out of range, not of another kind.
    constexpr double beyond64Bits = 0x1p63;
    // For example, 20000000000000000000 parses as a float above 2^63. Read as an int it skips the
    // kind check and ends in the range warning, where 1.5 quietly yields the default.
    const bool tooLargeForAnyInteger =
        std::is_integral_v<T> && value->is_number_float() && std::abs(value->get<double>()) >= beyond64Bits;
    // Kinds are not converted: a whole number stored under the key gives no value to a float read.
    if (!tooLargeForAnyInteger && !(value->*isKind)()) return std::nullopt;
    std::optional<T> number = tooLargeForAnyInteger ? std::nullopt : json::NumberAs<T>(*value);
    if (!number) Debug::LogWarning("preference '" + std::string(key) + "' = " + value->dump() + " is out of range");
    return number;
}

void PlayerPrefs::Set(std::string_view key, nlohmann::ordered_json value) {
    values_[std::string(key)] = std::move(value);
    dirty_ = true;
}

const nlohmann::ordered_json* PlayerPrefs::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

void PlayerPrefs::Write() {
    if (held_) return;
    saves_.Write(path_, json::Dump(values_, fileName, 2));
    // Cleared last, so if dumping or queueing throws, the store stays dirty and the destructor
    // tries again.
    dirty_ = false;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Current().Set(key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Current().NumberAt<int>(key, &nlohmann::ordered_json::is_number_integer).value_or(defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        // The file could not hold it; the key keeps what it had.
        Debug::LogWarning("preference '" + std::string(key) + "' is not set to a number that is not finite");
        return;
    }
    Current().Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Current().NumberAt<float>(key, &nlohmann::ordered_json::is_number_float).value_or(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Current().Set(key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Current().Find(key);
    // A value of another kind is not turned into text; the default is returned.
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Current().Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PlayerPrefs& prefs = Current();
    // Deleting an absent key leaves the store clean, so it causes no write at the end.
    if (prefs.values_.erase(std::string(key)) > 0) prefs.dirty_ = true;
}

// Writes even when nothing has changed, as the dirty flag is consulted just in the destructor.
void PlayerPrefs::Save() {
    Current().Write();
}

}  // namespace engine
