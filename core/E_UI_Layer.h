#pragma once

/// Layer names of the panel registry; nothing refers to them.
enum E_UI_Layer : int {
    Bot = 0,
    Mid = 1,
    Top = 2,
    System = 3,
    Ui = 4,
};
