#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Linear RGBA colour, each channel in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From packed 0xRRGGBBAA bytes.
    static Color FromRgba(std::uint32_t rgba);
    /// "#RRGGBB" or "#RRGGBBAA" (either case of hex digit); nothing for any other text.
    static std::optional<Color> FromHex(std::string_view text);
    friend bool operator==(const Color&, const Color&) = default;
};

/// Axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Rotation from Euler angles in degrees, applied z first, then x, then y.
Quaternion EulerToQuaternion(Vector3 eulerDegrees);
/// Each angle in degrees brought into [0, 360).
Vector3 WrapDegrees(Vector3 degrees);
/// Euler angles in degrees, each in [0, 360), that give the rotation back.
Vector3 QuaternionToEuler(const Quaternion& rotation);

}  // namespace engine
