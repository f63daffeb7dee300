#pragma once

/// The board size; not saved.
struct Game_R_C {
    int row = 5;
    int col = 5;
};
