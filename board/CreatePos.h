#pragma once

/// A board cell position, as the refill and the idle hint keep them.
struct CreatePos {
    int x = 0;
    int y = 0;
    bool flag = false;

    CreatePos() = default;
    CreatePos(int column, int row, bool mark) : x(column), y(row), flag(mark) {}
};
