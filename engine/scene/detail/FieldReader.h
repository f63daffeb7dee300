/*
 * Maps a C++ field type to the JSON form it accepts. `ReadField` picks one branch at compile time:
 * plain values go to the readers declared here, vectors and weak references call `ReadField`
 * again, pointers are looked up by text in the template or the assets, and other classes go to the
 * settings registry. The order of the branches matters, because several types would also satisfy a
 * later, more general test.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/object/Math.h"
#include "engine/runtime/ContainerTraits.h"
#include "engine/scene/detail/TemplateContext.h"

namespace engine::detail {

using Json = nlohmann::ordered_json;

bool ReadBool(const Json& json);
double ReadNumber(const Json& json);
/// A number within a float's range.
float ReadFloat(const Json& json);
long long ReadInteger(const Json& json);
const std::string& ReadText(const Json& json);
Color ReadColor(const Json& json);
Vector2 ReadVector2(const Json& json);
Vector3 ReadVector3(const Json& json);
[[noreturn]] void ThrowOutOfRange(long long value);
/// Sets a plain settings object from a JSON object of its fields (`SettingsRegistry`).
void ReadSettings(const Json& json, void* settings, const std::type_info& type, const TemplateContext& context);

// Tells `ReadField` whether a type is a `WeakRef`; `Target`, the type referred to, exists only in
// the matching specialization.
template <class T>
struct IsWeakRef : std::false_type {};
template <class T>
struct IsWeakRef<WeakRef<T>> : std::true_type {
    using Target = T;
};

/// Sets `out` from a template's JSON value; throws `Fault` (or `MissingAssetFault`) when it does not fit.
template <class T>
void ReadField(const Json& json, T& out, const TemplateContext& context) {
    // Must come before the integral branch, since `bool` is an integral type and would otherwise
    // be read as a number.
    if constexpr (std::is_same_v<T, bool>) {
        out = ReadBool(json);
    } else if constexpr (std::is_enum_v<T>) {
        // The condition depends on `T`, so it fails only when this branch is instantiated, not
        // whenever the header is included.
        static_assert(sizeof(T) == 0, "register an enum field with the names of its values");
    } else if constexpr (std::is_integral_v<T>) {
        const long long value = ReadInteger(json);
        // The value is read at full width and then checked against the field's own type: 300 for
        // an 8-bit unsigned field is a fault, not 44.
        if (!std::in_range<T>(value)) ThrowOutOfRange(value);
        out = static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out = ReadFloat(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(ReadNumber(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = ReadText(json);
    } else if constexpr (std::is_same_v<T, Color>) {
        out = ReadColor(json);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        out = ReadVector2(json);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        out = ReadVector3(json);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) throw Fault("expected an array");
        // Elements are collected aside, so a bad one leaves `out` as it was.
        T values;
        values.reserve(json.size());
        for (const Json& element : json) {
            typename T::value_type value{};
            ReadField(element, value, context);
            values.push_back(std::move(value));
        }
        out = std::move(values);
    } else if constexpr (std::is_pointer_v<T>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        // JSON null clears the pointer; any other value must be a text, namely an object path or
        // an asset reference.
        if (json.is_null()) {
            out = nullptr;
        } else if constexpr (std::is_same_v<Target, GameObject>) {
            out = &context.ObjectAt(ReadText(json));
        } else if constexpr (std::is_base_of_v<Component, Target>) {
            out = &context.ComponentAt<Target>(ReadText(json));
        } else {
            // `Target` has lost its const for the comparisons above, so the check looks at the
            // pointer type itself.
            static_assert(std::is_const_v<std::remove_pointer_t<T>>, "asset fields point to const assets");
            out = &AssetReference::Resolve<Target>(ReadText(json));
        }
    } else if constexpr (IsWeakRef<T>::value) {
        // Read as a plain pointer first, so a weak reference takes the same paths and the same
        // null as a pointer field.
        typename IsWeakRef<T>::Target* target = nullptr;
        ReadField(json, target, context);
        out = target;
    } else if constexpr (std::is_class_v<T>) {
        // Reached only by classes not matched above. The exact type is the registry key, and `out`
        // is changed in place, so fields the JSON omits keep their values.
        ReadSettings(json, &out, typeid(T), context);
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be read from a template");
    }
}

}  // namespace engine::detail
