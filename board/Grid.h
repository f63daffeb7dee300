#pragma once

#include <array>

#include "engine/object/Component.h"

/// A board slot: the cell (x column from the left, y row from the bottom) that the scene gives it. `find`
/// marks it while the steered refill grows its group. The board's geometry lives here with it.
class Grid : public engine::Component {
public:
    static constexpr int boardSize = 5;

    struct Offset {
        int dx;
        int dy;
    };
    /// The match search's and the steered group's neighbour order: left, above, right, below.
    static constexpr std::array<Offset, 4> searchOrder{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    /// The idle hint's neighbour order: left, right, below, above.
    static constexpr std::array<Offset, 4> hintNeighbourOrder{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    /// The orders in which the steered fills consult a cell's neighbours, picked by a draw from 0 to 2.
    static constexpr std::array<std::array<Offset, 3>, 3> consultOrders{{
        {{{-1, 0}, {0, -1}, {1, 0}}},
        {{{0, -1}, {1, 0}, {-1, 0}}},
        {{{1, 0}, {-1, 0}, {0, -1}}},
    }};

    static constexpr bool OnBoard(int x, int y) { return x >= 0 && x < boardSize && y >= 0 && y < boardSize; }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Grid>(*this); }

    int x = 0;
    int y = 0;
    bool find = false;
};
