#pragma once

#include <functional>
#include <string>
#include <utility>

#include "board/LocalText.h"
#include "core/Com_Hint.h"
#include "sdk/SDKTool.h"

/// Shows a rewarded video for `placement` with `reward` as its payout, or, when no video is ready, the
/// toast that says so. The payout may run after the screen that asked has gone.
inline void ShowVideoOrToast(const std::string& placement, std::function<void()> reward) {
    SDKTool& sdk = SDKTool::GetInstance();
    if (!sdk.HasVideo(placement)) {
        Com_Hint::Show(LocalText("video is loading,Please wait", 54), 0.3f);
        return;
    }
    sdk.ShowVideo(std::move(reward), placement);
}
