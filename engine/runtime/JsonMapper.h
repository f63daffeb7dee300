#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/ContainerTraits.h"

namespace engine::json {

using Json = nlohmann::ordered_json;

/// Maps records to JSON by field name. A record lists its fields once, in declaration order:
///
///     template <class Fields> void MapFields(Fields& fields) { fields("gold", gold); fields("hp", hp); }
///
/// Writing emits every field in that order. Reading starts from the record as it is (its defaults)
/// and sets the members the text has: missing members keep their values, unknown members are skipped,
/// a float accepts any JSON number. Text-keyed dictionaries are JSON objects in insertion order, lists
/// are arrays, an empty optional is null. A member of the wrong JSON kind is a `json::exception`.
struct Options {
    /// Leave dictionaries out entirely (the plainer of the game's two JSON kinds does not map them).
    bool mapDictionaries = true;
};

template <class T>
Json ToJson(const T& value, const Options& options = {});
template <class T>
void FromJson(const Json& json, T& value, const Options& options = {});

namespace detail {

struct Writer {
    Json& json;
    const Options& options;
    template <class T>
    void operator()(const char* name, const T& field) {
        if constexpr (IsTextDictionary<T>::value) {
            if (!options.mapDictionaries) return;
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
        if (it != json.end()) FromJson(*it, field, options);
    }
};

}  // namespace detail

template <class T>
Json ToJson(const T& value, const Options& options) {
    if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJson(*value, options) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToJson(element, options));
        return array;
    } else if constexpr (IsTextDictionary<T>::value) {
        Json object = Json::object();
        for (const auto& [key, element] : value) object[key] = ToJson(element, options);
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
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        value = json.get<T>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!json.is_number()) throw Json::type_error::create(302, "a number is expected", &json);
        value = json.get<T>();
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type inner{};
            FromJson(json, inner, options);
            value = std::move(inner);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) throw Json::type_error::create(302, "an array is expected", &json);
        value.clear();
        for (const auto& element : json) {
            typename T::value_type item{};
            FromJson(element, item, options);
            value.push_back(std::move(item));
        }
    } else if constexpr (IsTextDictionary<T>::value) {
        if (!json.is_object()) throw Json::type_error::create(302, "an object is expected", &json);
        value.Clear();
        for (const auto& [key, element] : json.items()) FromJson(element, value[key], options);
    } else {
        if (!json.is_object()) throw Json::type_error::create(302, "an object is expected", &json);
        detail::Reader reader{json, options};
        value.MapFields(reader);
    }
}

}  // namespace engine::json
