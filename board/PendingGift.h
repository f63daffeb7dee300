#pragma once

#include <string>

#include "model/GameManager.h"

/// Marks a pop-up gift to offer at the chain's end, only while the cash features are on and no gift is
/// pending; the first source named keeps the gift.
inline void MarkPendingGift(const std::string& source) {
    GameManager& manager = GameManager::GetInstance();
    if (manager.switchState != 1 || manager.showGift) return;
    if (manager.giftSource.empty()) manager.giftSource = source;
    manager.showGift = true;
}
