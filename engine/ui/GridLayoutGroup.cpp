/*
 * Derives a column count from the padded width, then aligns the whole block and places each child
 * by its index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/object/RectTransform.h"

namespace engine {

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Vector2 area) {
    if (children.empty()) return;
    const std::size_t count = children.size();
    const Vector2 pitch = cellSize + spacing;
    // A little slack so that a width of exactly n cells holds n of them despite rounding.
    std::size_t columns = count;
    // Width 320, cells 100 and spacing 10 give 330 / 110 = 3 columns. At least one column is kept,
    // since `columns` divides below; a pitch of zero or less leaves one row.
    if (pitch.x > 0.0f)
        columns = static_cast<std::size_t>(std::max(1.0f, std::floor((area.x + spacing.x) / pitch.x + 1e-4f)));
    const std::size_t usedColumns = std::min(columns, count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const std::size_t rows = (count + columns - 1) / columns;
    const Vector2 block{static_cast<float>(usedColumns) * pitch.x - spacing.x,
                        static_cast<float>(rows) * pitch.y - spacing.y};
    const Vector2 origin = AlignedOffset(area, block);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
        Place(*children[i], origin + cell * pitch, cellSize);
    }
}

}  // namespace engine
