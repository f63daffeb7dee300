#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/runtime/ContainerTraits.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/JsonText.h"

namespace engine::json {

/// Maps records to JSON by field name. A record lists its fields once, in declaration order:
///
///     template <class Fields> void MapFields(Fields& fields) { fields("gold", gold); fields("hp", hp); }
///
/// Writing emits every field in that order. Reading starts from the record as it is (its defaults)
/// and sets the members the text has: missing members keep their values, unknown members are skipped,
/// a null member counts as missing, a float accepts any JSON number. Text-keyed dictionaries are JSON
/// objects in insertion order, lists are arrays, an empty optional is null. A member of the wrong JSON
/// kind is a `json::exception`.
///
/// Numbers never change silently: reading one that its field cannot hold (out of range, a fraction for
/// an integer) keeps the field's value and logs a warning; a float that is not finite is never written
/// (a record member is left out, so reading it back keeps the default) and is logged.
struct Options {
    /// Leave dictionaries out entirely (the plainer of the game's two JSON kinds does not map them).
    bool mapDictionaries = true;
    /// What the text is, for the log ("GameData").
    std::string_view source = "JSON";
};

template <class T>
Json ToJson(const T& value, const Options& options = {});
template <class T>
void FromJson(const Json& json, T& value, const Options& options = {});

namespace detail {

template <class T>
void Read(const Json& json, T& value, const Options& options, std::string_view name);

struct Writer {
    Json& json;
    const Options& options;
    template <class T>
    void operator()(const char* name, const T& field) {
        if constexpr (IsTextDictionary<T>::value) {
            if (!options.mapDictionaries) return;
        }
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(field)) {
                Debug::LogWarning(std::string(options.source) + ": '" + name + "' is not a finite number (" +
                                  std::to_string(field) + ") and is left out");
                return;
            }
        }
        json[name] = ToJson(field, options);
    }
};

struct Reader {
    const Json& json;
    const Options& options;
    template <class T>
    void operator()(const char* name, T& field) {
        if constexpr (IsTextDictionary<T>::value) {
            if (!options.mapDictionaries) return;
        }
        const auto it = json.find(name);
        if (it != json.end()) Read(*it, field, options, name);
    }
};

}  // namespace detail

template <class T>
Json ToJson(const T& value, const Options& options) {
    if constexpr (std::is_floating_point_v<T>) {
        // Only a list or dictionary of floats gets here with such a value; null reads back as its default.
        if (!std::isfinite(value)) {
            Debug::LogWarning(std::string(options.source) + ": a number that is not finite is written as null");
            return Json(nullptr);
        }
        return Json(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJson(*value, options) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToJson(element, options));
        return array;
    } else if constexpr (IsTextDictionary<T>::value) {
        Json object = Json::object();
        // The keys are unique already; the ordered object's own insert would scan it for each one.
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(value.Count());
        for (const auto& [key, element] : value) members.Container::emplace_back(key, ToJson(element, options));
        return object;
    } else {
        Json object = Json::object();
        detail::Writer writer{object, options};
        const_cast<T&>(value).MapFields(writer);
        return object;
    }
}

template <class T>
void FromJson(const Json& json, T& value, const Options& options) {
    detail::Read(json, value, options, "");
}

template <class T>
void detail::Read(const Json& json, T& value, const Options& options, std::string_view name) {
    if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type inner{};
            Read(json, inner, options, name);
            value = std::move(inner);
        }
    } else if (json.is_null()) {
        return;
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        value = json.get<T>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!json.is_number()) throw Json::type_error::create(302, "a number is expected", &json);
        if (const std::optional<T> number = NumberAs<T>(json)) {
            value = *number;
        } else {
            Debug::LogWarning(std::string(options.source) + ": '" + std::string(name) + "' = " + json.dump() +
                              " does not fit its field, which keeps its value");
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) throw Json::type_error::create(302, "an array is expected", &json);
        value.clear();
        for (const auto& element : json) {
            typename T::value_type item{};
            Read(element, item, options, name);
            value.push_back(std::move(item));
        }
    } else if constexpr (IsTextDictionary<T>::value) {
        if (!json.is_object()) throw Json::type_error::create(302, "an object is expected", &json);
        value.Clear();
        for (const auto& [key, element] : json.items()) Read(element, value[key], options, key);
    } else {
        if (!json.is_object()) throw Json::type_error::create(302, "an object is expected", &json);
        detail::Reader reader{json, options};
        value.MapFields(reader);
    }
}

}  // namespace engine::json
