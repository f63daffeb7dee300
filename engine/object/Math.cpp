/*
 * Converts packed and textual colours to float channels, and rotations between Euler degrees and
 * quaternions. The two rotation functions must agree on one axis order, Y * X * Z, or a round trip
 * would change the rotation.
 */
#include "engine/object/Math.h"

#include <cmath>

namespace engine {

namespace {

// Maps into 0 up to but not including 360: -90 becomes 270 and 725 becomes 5.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a tiny negative value can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Color Color::FromRgba(std::uint32_t rgba) {
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t rgba = 0;
    for (const char digit : text.substr(1)) {
        std::uint32_t nibble = 0;
        if (digit >= '0' && digit <= '9') {
            nibble = static_cast<std::uint32_t>(digit - '0');
        } else if (digit >= 'a' && digit <= 'f') {
            nibble = static_cast<std::uint32_t>(digit - 'a') + 10u;
        } else if (digit >= 'A' && digit <= 'F') {
            nibble = static_cast<std::uint32_t>(digit - 'A') + 10u;
        } else {
            return std::nullopt;
        }
        rgba = (rgba << 4) | nibble;
    }
    // Six digits carry no last channel, so it is filled with 0xFF: "#FF8000" becomes 0xFF8000FF.
    if (text.size() == 7) rgba = (rgba << 8) | 0xFFu;
    return FromRgba(rgba);
}

Vector3 WrapDegrees(Vector3 degrees) {
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quaternion EulerToQuaternion(Vector3 eulerDegrees) {
    const Vector3 radians = glm::radians(eulerDegrees);
    const Quaternion aroundX = glm::angleAxis(radians.x, Vector3(1, 0, 0));
    const Quaternion aroundY = glm::angleAxis(radians.y, Vector3(0, 1, 0));
    const Quaternion aroundZ = glm::angleAxis(radians.z, Vector3(0, 0, 1));
    // The rightmost factor applies first, so a vector turns around Z, then X, then Y.
    return aroundY * aroundX * aroundZ;
}

Vector3 QuaternionToEuler(const Quaternion& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // m = Ry * Rx * Rz; glm is column-major, m[column][row].
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.9999f) {
        // Both arguments carry the same positive factor cos(x), which cancels in atan2. Near 90
        // degrees it approaches zero, hence the other branch.
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return WrapDegrees(Vector3{glm::degrees(x), glm::degrees(y), glm::degrees(z)});
}

}  // namespace engine
