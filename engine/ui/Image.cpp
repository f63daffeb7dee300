#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"

namespace engine {

namespace {

/// Where a ray from the centre of the unit square at `degrees` leaves the square.
Vector2 SquareEdgePoint(float degrees) {
    const float radians = glm::radians(degrees);
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return Vector2(0.5f) + direction * reach;
}

/// The outline of a clockwise sector of the unit square, from the start edge point round to the end one.
std::vector<Vector2> RadialOutline(int origin, float amount) {
    const float start = -90.0f + 90.0f * static_cast<float>(((origin % 4) + 4) % 4);
    const float sweep = 360.0f * amount;
    std::vector<std::pair<float, Vector2>> corners;
    const std::pair<float, Vector2> allCorners[] = {
        {45.0f, {1, 1}}, {135.0f, {0, 1}}, {225.0f, {0, 0}}, {315.0f, {1, 0}}};
    for (const auto& [angle, corner] : allCorners) {
        float travelled = std::fmod(start - angle, 360.0f);
        if (travelled < 0.0f) travelled += 360.0f;
        if (travelled < sweep) corners.emplace_back(travelled, corner);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> outline{SquareEdgePoint(start)};
    for (const auto& corner : corners) outline.push_back(corner.second);
    outline.push_back(SquareEdgePoint(start - sweep));
    return outline;
}

}  // namespace

void Image::SetNativeSize() {
    RectTransform* rect = GetGameObject()->GetRectTransform();
    if (!sprite || !rect) return;
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = sprite->Size();
}

Rect Image::DrawRect() const {
    Rect rect = LocalRect();
    if (!preserveAspect || !sprite || sprite->Size().x <= 0.0f || sprite->Size().y <= 0.0f || rect.height <= 0.0f) {
        return rect;
    }
    const Vector2 pivot = GetGameObject()->GetRectTransform()->pivot;
    const float spriteRatio = sprite->Size().x / sprite->Size().y;
    if (spriteRatio > rect.width / rect.height) {
        const float height = rect.width / spriteRatio;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        const float width = rect.height * spriteRatio;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

void Image::OnPopulateMesh(Mesh& mesh) {
    const Rect area = DrawRect();
    const Color32 tone = Color32::From(color);
    // (u, v) runs over the drawn area from its lower-left corner; textures count v from the top.
    const auto vertex = [&](Vector2 uv) {
        return UIVertex{{area.x + uv.x * area.width, area.y + uv.y * area.height, 0.0f}, tone, {uv.x, 1.0f - uv.y}};
    };
    // Top-left first, as text quads: the split along the top-left to bottom-right diagonal is what lets SDL's
    // software renderer copy the quad as a rectangle.
    const auto quad = [&](Vector2 from, Vector2 to) {
        mesh.AddQuad(vertex({from.x, to.y}), vertex(to), vertex({to.x, from.y}), vertex(from));
    };

    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (type == Type::Simple) {
        quad({0, 0}, {1, 1});
    } else if (amount <= 0.0f) {
        return;
    } else if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == 0) {
            quad({0, 0}, {amount, 1});
        } else {
            quad({1 - amount, 0}, {1, 1});
        }
    } else if (fillMethod == FillMethod::Vertical) {
        if (fillOrigin == 0) {
            quad({0, 0}, {1, amount});
        } else {
            quad({0, 1 - amount}, {1, 1});
        }
    } else {
        const std::vector<Vector2> outline = RadialOutline(fillOrigin, amount);
        const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back(vertex({0.5f, 0.5f}));
        for (const Vector2& point : outline) mesh.vertices.push_back(vertex(point));
        for (std::uint32_t i = 1; i < outline.size(); ++i)
            mesh.indices.insert(mesh.indices.end(), {centre, centre + i, centre + i + 1});
    }
}

}  // namespace engine
