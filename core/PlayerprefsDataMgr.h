/*
 * Turns a record into flat preference entries and back, with no schema beyond the record's own
 * MapFields. SaveData and LoadData both walk the fields through VisitFields, which builds one key
 * per field, so writing and reading agree on the keys. SaveValue and LoadValue then choose a
 * branch by the field's type at compile time and recurse for list elements, dictionary entries and
 * nested records. The class has no data of its own: everything lives in the preference store.
 */
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "core/BaseManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/runtime/ContainerTraits.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/TypeName.h"

/// Stores a record field by field in the preference store, under
/// keyName + "_" + record type + "_" + field type + "_" + field name (type names as the design spells
/// them: Int32, Single, String, Boolean, List`1, Dictionary`2, or the record's own). Lists and
/// dictionaries store their count under the key and their elements under key + i (dictionaries:
/// key + "_key_" + i and key + "_value_" + i). Nothing in the game uses it. A stored count is trusted
/// only as far as its entries are there: loading stops at the first one missing.
class PlayerprefsDataMgr : public BaseManager<PlayerprefsDataMgr> {
public:
    template <class T>
    void SaveData(const T& data, const std::string& keyName) {
        // All fields are set before the one Save call below, so a record without nested records is
        // written out once.
        SaveFields(data, keyName);
        engine::PlayerPrefs::Save();
    }

    template <class T>
    T LoadData(const std::string& keyName) {
        // T must be default-constructible. Initial values declared in the record do not survive
        // for plain fields: a missing number loads as 0, a missing text as empty and a missing
        // flag as false.
        T record{};
        LoadFields(record, keyName);
        return record;
    }

private:
    // These names become part of the stored keys, so changing one, or changing a field's type,
    // makes values saved earlier unreachable.
    template <class T>
    static std::string TypeName() {
        if constexpr (std::is_same_v<T, int>)
            return "Int32";
        else if constexpr (std::is_same_v<T, float>)
            return "Single";
        else if constexpr (std::is_same_v<T, std::string>)
            return "String";
        else if constexpr (std::is_same_v<T, bool>)
            return "Boolean";
        else if constexpr (engine::IsVector<T>::value)
            return "List`1";
        else if constexpr (engine::IsTextDictionary<T>::value)
            return "Dictionary`2";
        else
            return engine::ShortTypeName<T>();
    }

    // A record type Save with an int field gold, saved under "slot", gives the key
    // "slot_Save_Int32_gold". Renaming the field or the record therefore also changes the key.
    template <class T, class Visit>
    static void VisitFields(T& record, const std::string& keyName, Visit visit) {
        auto onField = [&](const char* name, auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            visit(field, keyName + "_" + TypeName<T>() + "_" + TypeName<Field>() + "_" + name);
        };
        // MapFields must call the visitor with a name and a reference for each field to be kept; a
        // field it leaves out is neither saved nor loaded.
        record.MapFields(onField);
    }

    template <class T>
    void SaveFields(const T& data, const std::string& keyName) {
        // MapFields is called on a non-const record, hence the cast; the visitor takes each field
        // by const reference and only reads it.
        VisitFields(const_cast<T&>(data), keyName,
                    [this](const auto& field, const std::string& key) { this->SaveValue(field, key); });
    }

    template <class T>
    void LoadFields(T& record, const std::string& keyName) {
        VisitFields(record, keyName, [this](auto& field, const std::string& key) { this->LoadValue(field, key); });
    }

    template <class V>
    void SaveValue(const V& value, const std::string& key) {
        if constexpr (std::is_same_v<V, int>) {
            engine::PlayerPrefs::SetInt(key, value);
        } else if constexpr (std::is_same_v<V, float>) {
            engine::PlayerPrefs::SetFloat(key, value);
        } else if constexpr (std::is_same_v<V, std::string>) {
            engine::PlayerPrefs::SetString(key, value);
        } else if constexpr (std::is_same_v<V, bool>) {
            engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
        } else if constexpr (engine::IsVector<V>::value) {
            engine::PlayerPrefs::SetInt(key, static_cast<int>(value.size()));
            // Entries of an earlier, longer list are not deleted. After saving 5 elements and then
            // 2, elements 2 to 4 stay stored, but the new count keeps loading to 0 and 1.
            for (std::size_t i = 0; i < value.size(); ++i) SaveValue(value[i], key + std::to_string(i));
        } else if constexpr (engine::IsTextDictionary<V>::value) {
            engine::PlayerPrefs::SetInt(key, static_cast<int>(value.Count()));
            // Entries are numbered in iteration order, and the same number ties a key to its
            // value.
            std::size_t i = 0;
            for (const auto& [entryKey, entryValue] : value) {
                SaveValue(entryKey, key + "_key_" + std::to_string(i));
                SaveValue(entryValue, key + "_value_" + std::to_string(i));
                ++i;
            }
        } else {
            // The field's key becomes the keyName of the nested record, so its own fields extend
            // that key.
            SaveData(value, key);
        }
    }

    template <class V>
    void LoadValue(V& value, const std::string& key) {
        if constexpr (std::is_same_v<V, int>) {
            value = engine::PlayerPrefs::GetInt(key, 0);
        } else if constexpr (std::is_same_v<V, float>) {
            value = engine::PlayerPrefs::GetFloat(key, 0.0f);
        } else if constexpr (std::is_same_v<V, std::string>) {
            value = engine::PlayerPrefs::GetString(key, "");
        } else if constexpr (std::is_same_v<V, bool>) {
            // Only a stored 1 reads as true; any other number is false.
            value = engine::PlayerPrefs::GetInt(key, 0) == 1;
        } else if constexpr (engine::IsVector<V>::value) {
            // The old contents go first, so a count of 0 or a missing count leaves an empty list.
            value.clear();
            const int count = engine::PlayerPrefs::GetInt(key, 0);
            for (int i = 0; i < count; ++i) {
                const std::string elementKey = key + std::to_string(i);
                // With a count of 3 and element 2 missing, elements 0 and 1 are kept and the
                // warning says 3 counted, 2 held. Without this test a wrong, huge count would fill
                // the list with default elements.
                if (!IsStored<typename V::value_type>(elementKey)) return ReportShort(key, count, i);
                LoadValue(value.emplace_back(), elementKey);
            }
        } else if constexpr (engine::IsTextDictionary<V>::value) {
            value.Clear();
            const int count = engine::PlayerPrefs::GetInt(key, 0);
            for (int i = 0; i < count; ++i) {
                const std::string entryKey = key + "_key_" + std::to_string(i);
                const std::string valueKey = key + "_value_" + std::to_string(i);
                // Only the key entry is tested; when just the value entry is missing, the name is
                // kept with a default value.
                if (!engine::PlayerPrefs::HasKey(entryKey)) return ReportShort(key, count, i);
                std::string name;
                LoadValue(name, entryKey);
                LoadValue(value[name], valueKey);
            }
        } else {
            value = LoadData<V>(key);
        }
    }

    /// Whether anything was saved under the key: the value itself, or any field of a record.
    template <class V>
    static bool IsStored(const std::string& key) {
        // Lists and dictionaries store a count even when empty, so an empty one still counts as
        // stored.
        if constexpr (std::is_arithmetic_v<V> || std::is_same_v<V, std::string> || engine::IsVector<V>::value ||
                      engine::IsTextDictionary<V>::value) {
            return engine::PlayerPrefs::HasKey(key);
        } else {
            bool stored = false;
            // The probe only supplies field names and types for building keys; its values are not
            // used. One stored field is enough, and a record without fields counts as not stored.
            V probe{};
            VisitFields(probe, key, [&stored](auto& field, const std::string& fieldKey) {
                stored = stored || IsStored<std::remove_cvref_t<decltype(field)>>(fieldKey);
            });
            return stored;
        }
    }

    static void ReportShort(const std::string& key, int count, int present) {
        engine::Debug::LogWarning("preference '" + key + "' counts " + std::to_string(count) + " entries but holds " +
                                  std::to_string(present));
    }
};
