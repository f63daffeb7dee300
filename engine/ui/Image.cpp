#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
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

/// Where the cuts of one axis of a sliced image lie, from its start to its end, on the drawn area (in units) and
/// on the sprite (as texture fractions). A border pair longer than the area shrinks in proportion, so the
/// two meet in the middle.
struct SliceAxis {
    std::array<float, 4> position;
    std::array<float, 4> fraction;
};

SliceAxis Slice(float start, float length, float startBorder, float endBorder, float spriteLength) {
    const float borders = startBorder + endBorder;
    const float shrink = borders > length && borders > 0.0f ? length / borders : 1.0f;
    return {{start, start + startBorder * shrink, start + length - endBorder * shrink, start + length},
            {0.0f, startBorder / spriteLength, 1.0f - endBorder / spriteLength, 1.0f}};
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
    const bool sliced = type == Type::Sliced && sprite && !sprite->Border().IsEmpty();
    if (sliced) {
        AddSliced(mesh, tone);
    } else if (type != Type::Filled) {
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

void Image::AddSliced(Mesh& mesh, const Color32& tone) const {
    const Rect area = LocalRect();
    const SpriteBorder& border = sprite->Border();
    const SliceAxis x = Slice(area.x, area.width, border.left, border.right, sprite->Size().x);
    const SliceAxis y = Slice(area.y, area.height, border.bottom, border.top, sprite->Size().y);
    const auto vertex = [&](std::size_t column, std::size_t row) {
        return UIVertex{
            {x.position[column], y.position[row], 0.0f}, tone, {x.fraction[column], 1.0f - y.fraction[row]}};
    };
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (!fillCenter && row == 1 && column == 1) continue;
            if (x.position[column] >= x.position[column + 1] || y.position[row] >= y.position[row + 1]) continue;
            // Top-left first, as the simple quad.
            mesh.AddQuad(vertex(column, row + 1), vertex(column + 1, row + 1), vertex(column + 1, row),
                         vertex(column, row));
        }
    }
}

}  // namespace engine
