#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine::json {

using Json = nlohmann::ordered_json;

/// Nesting that no file of ours comes near; deeper text is refused before it can exhaust the stack of
/// whatever walks the value.
constexpr int maxDepth = 64;

/// Reads JSON text in time linear in its size, keeping member order (a repeated member keeps its first
/// place and its last value). Throws `Json::exception` for text that is not JSON, for a number beyond
/// a double and for nesting deeper than `depthLimit`.
Json Parse(std::string_view text, int depthLimit = maxDepth);

/// Writes JSON text. A text that is not valid UTF-8 is written with its bad bytes replaced by U+FFFD,
/// and one warning names `source`.
std::string Dump(const Json& json, std::string_view source, int indent = -1);

/// The JSON number as a `T` when it is one without loss of range: a whole number within an integer
/// type's bounds (a fraction is refused), a finite number within a float type's range.
template <class T>
std::optional<T> NumberAs(const Json& json) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    if (json.is_number_unsigned()) {
        const auto value = json.get<unsigned long long>();
        if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(value)) return std::nullopt;
        }
        return static_cast<T>(value);
    }
    if (json.is_number_integer()) {
        const auto value = json.get<long long>();
        if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(value)) return std::nullopt;
        }
        return static_cast<T>(value);
    }
    if (!json.is_number_float()) return std::nullopt;
    const double value = json.get<double>();
    if (!std::isfinite(value)) return std::nullopt;
    if constexpr (std::is_integral_v<T>) {
        // Bounds compared as doubles: the upper one is exclusive, since max() + 1 is exact there.
        constexpr double below = static_cast<double>(std::numeric_limits<T>::min());
        constexpr double above = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
        if (value != std::trunc(value) || value < below || value >= above) return std::nullopt;
    } else {
        if (std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
    }
    return static_cast<T>(value);
}

}  // namespace engine::json
