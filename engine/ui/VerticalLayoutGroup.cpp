/*
 * Stacks the children along y in list order at their current sizes, aligning the stack as one
 * block vertically and each child by itself horizontally.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/object/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vector2 area) {
    // Without this return, size() - 1 would wrap around for an empty list.
    if (children.empty()) return;
    std::vector<Vector2> sizes;
    float height = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        sizes.push_back(child->GetRect().Size());
        height += sizes.back().y;
    }
    float y = AlignedOffset(area, {0.0f, height}).y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Place(*children[i], {AlignedOffset(area, sizes[i]).x, y}, sizes[i]);
        y += sizes[i].y + spacing;
    }
}

}  // namespace engine
