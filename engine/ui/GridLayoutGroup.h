#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Places the children in cells of one size, row by row from the top-left, as many columns as fit.
class GridLayoutGroup : public LayoutGroup {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }

    Vector2 cellSize{100.0f, 100.0f};
    /// Gaps between columns (x) and between rows (y).
    Vector2 spacing{0.0f, 0.0f};

protected:
    void Arrange(const std::vector<RectTransform*>& children, Vector2 area) override;
};

}  // namespace engine
