#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Stacks the children from the top down in sibling order, each keeping its own size.
class VerticalLayoutGroup : public LayoutGroup {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }

    /// Gap between two children.
    float spacing = 0.0f;

protected:
    void Arrange(const std::vector<RectTransform*>& children, Vector2 area) override;
};

}  // namespace engine
