#pragma once

#include "core/BaseManager.h"

/// Keeps a start flag that nothing reads; nothing in the game creates this manager.
class InputManager : public BaseManager<InputManager> {
public:
    void StartOrEnd(bool isStarting) { isStart = isStarting; }

    bool isStart = false;
};
