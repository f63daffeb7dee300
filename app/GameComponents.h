#pragma once

#include "board/BoardComponents.h"
#include "cashout/CashoutComponents.h"
#include "core/CoreComponents.h"
#include "engine/ui/BuiltInComponents.h"
#include "model/ModelComponents.h"
#include "rewards/RewardsComponents.h"
#include "sdk/SdkComponents.h"
#include "shell/ShellComponents.h"
#include "text/TextComponents.h"

/// Every component a template of the game may name: the engine's own and each subsystem's. The program,
/// the gallery and the tests that open real scenes start with it.
inline void RegisterGameComponents() {
    engine::RegisterBuiltInComponents();
    RegisterCoreComponents();
    RegisterModelComponents();
    RegisterSdkComponents();
    RegisterTextComponents();
    RegisterCashoutComponents();
    RegisterRewardsComponents();
    RegisterBoardComponents();
    RegisterShellComponents();
}
