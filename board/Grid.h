#pragma once

#include "engine/object/Component.h"

/// A board slot: the cell (x column from the left, y row from the bottom) that the scene gives it. `find`
/// marks it while the steered refill grows its group.
class Grid : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Grid>(*this); }

    int x = 0;
    int y = 0;
    bool find = false;
};
