/*
 * Checks and converts single JSON values for `ReadField`. Each reader tests the JSON type before
 * it converts, so a wrong kind of value becomes a `Fault` that quotes the value instead of a
 * library exception. The vector readers go through `ReadNumbers`, and the colour reader through
 * `ReadText`.
 */
#include "engine/scene/detail/FieldReader.h"

#include <optional>

#include "engine/runtime/JsonText.h"

namespace engine::detail {

namespace {

std::string Describe(const Json& json) {
    return std::string(json.type_name()) + " " + json.dump();
}

template <std::size_t N>
std::array<float, N> ReadNumbers(const Json& json) {
    // The length must match exactly: `[1, 2, 3]` is refused for a `Vector2`, not cut short.
    if (!json.is_array() || json.size() != N) {
        throw Fault("expected an array of " + std::to_string(N) + " numbers, not " + Describe(json));
    }
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) numbers[i] = ReadFloat(json[i]);
    return numbers;
}

}  // namespace

bool ReadBool(const Json& json) {
    if (!json.is_boolean()) throw Fault("expected true or false, not " + Describe(json));
    return json.get<bool>();
}

double ReadNumber(const Json& json) {
    if (!json.is_number()) throw Fault("expected a number, not " + Describe(json));
    return json.get<double>();
}

float ReadFloat(const Json& json) {
    // Called first so that a value that is no number gets the type message, not the range one.
    const double value = ReadNumber(json);
    if (!json::NumberAs<float>(json)) throw Fault("the number " + json.dump() + " is out of range");
    return static_cast<float>(value);
}

long long ReadInteger(const Json& json) {
    // The library counts unsigned numbers as integers too, so they are handled first:
    // 9223372036854775808 would not fit a `long long` and must be refused before conversion.
    if (json.is_number_unsigned()) {
        const auto value = json.get<unsigned long long>();
        if (!std::in_range<long long>(value)) throw Fault("the number " + json.dump() + " is too large");
        return static_cast<long long>(value);
    }
    // A number written with a fraction is refused even when it is whole, such as 3.0.
    if (!json.is_number_integer()) throw Fault("expected a whole number, not " + Describe(json));
    return json.get<long long>();
}

const std::string& ReadText(const Json& json) {
    if (!json.is_string()) throw Fault("expected a text, not " + Describe(json));
    // The reference points into `json` and is valid only as long as that value is alive and
    // unchanged.
    return json.get_ref<const std::string&>();
}

Color ReadColor(const Json& json) {
    const std::string_view text = ReadText(json);
    const std::optional<Color> color = Color::FromHex(text);
    if (!color) throw Fault("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + std::string(text) + "\"");
    return *color;
}

Vector2 ReadVector2(const Json& json) {
    const auto numbers = ReadNumbers<2>(json);
    return {numbers[0], numbers[1]};
}

Vector3 ReadVector3(const Json& json) {
    const auto numbers = ReadNumbers<3>(json);
    return {numbers[0], numbers[1], numbers[2]};
}

void ThrowOutOfRange(long long value) {
    throw Fault("the number " + std::to_string(value) + " is out of range");
}

}  // namespace engine::detail
