/*
 * Gathers the component registration of the engine and the game into one call. Core, model and sdk
 * are required and fail the build when absent; the other five are found by the preprocessor
 * through their headers.
 */
#include "tools/gallery/Components.h"

#include "core/CoreComponents.h"
#include "engine/ui/BuiltInComponents.h"
#include "model/ModelComponents.h"
#include "sdk/SdkComponents.h"

// Subsystems register their own components; the gallery picks up each one that exists, so a new
// subsystem needs no line here.
#if __has_include("board/BoardComponents.h")
#include "board/BoardComponents.h"
// The macro ties the include to the call below, so a build without the header never names an
// undeclared function. An optional subsystem takes both blocks: the test here and the guarded
// call.
#define GALLERY_HAS_BOARD 1
#endif
#if __has_include("shell/ShellComponents.h")
#include "shell/ShellComponents.h"
#define GALLERY_HAS_SHELL 1
#endif
#if __has_include("rewards/RewardsComponents.h")
#include "rewards/RewardsComponents.h"
#define GALLERY_HAS_REWARDS 1
#endif
#if __has_include("cashout/CashoutComponents.h")
#include "cashout/CashoutComponents.h"
#define GALLERY_HAS_CASHOUT 1
#endif
#if __has_include("text/TextComponents.h")
#include "text/TextComponents.h"
#define GALLERY_HAS_TEXT 1
#endif

namespace gallery {

void RegisterAllComponents() {
    engine::RegisterBuiltInComponents();
    RegisterCoreComponents();
    RegisterModelComponents();
    RegisterSdkComponents();
#ifdef GALLERY_HAS_BOARD
    RegisterBoardComponents();
#endif
#ifdef GALLERY_HAS_SHELL
    RegisterShellComponents();
#endif
#ifdef GALLERY_HAS_REWARDS
    RegisterRewardsComponents();
#endif
#ifdef GALLERY_HAS_CASHOUT
    RegisterCashoutComponents();
#endif
#ifdef GALLERY_HAS_TEXT
    RegisterTextComponents();
#endif
}

}  // namespace gallery
