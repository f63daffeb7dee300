#include "engine/platform/PlayerPrefs.h"

#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/ServiceRegistry.h"

namespace engine {

PlayerPrefs::PlayerPrefs() : path_(Paths::PersistentDataPath() / fileName) {
    Load();
}

PlayerPrefs::~PlayerPrefs() {
    if (dirty_) RunGuarded("PlayerPrefs", "Save", [this] { Write(); });
}

PlayerPrefs& PlayerPrefs::Current() {
    return ServiceRegistry::Current().Service<PlayerPrefs>();
}

void PlayerPrefs::Load() {
    if (!File::Exists(path_)) return;
    try {
        auto parsed = nlohmann::ordered_json::parse(File::ReadAllText(path_));
        if (!parsed.is_object()) throw Fault("the preferences are not a JSON object");
        values_ = std::move(parsed);
    } catch (const std::exception& error) {
        // Keep the player's file for inspection rather than overwrite it with an empty store.
        File::KeepAside(path_, error.what());
    }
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
    File::WriteAllText(path_, values_.dump(2));
    dirty_ = false;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Current().Set(key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const auto* value = Current().Find(key);
    return value && value->is_number_integer() ? value->get<int>() : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Current().Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Current().Find(key);
    return value && value->is_number_float() ? value->get<float>() : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Current().Set(key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Current().Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Current().Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PlayerPrefs& prefs = Current();
    if (prefs.values_.erase(std::string(key)) > 0) prefs.dirty_ = true;
}

void PlayerPrefs::Save() {
    Current().Write();
}

}  // namespace engine
