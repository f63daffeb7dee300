#pragma once

#include <string>
#include <vector>

#include "core/BasePanel.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Sprite;
}

/// One gift-box card: its reward (0 PayPal, 1 Amazon, 2 gold) is drawn when the card is made; its face
/// is child 0, its back child 1. The box's `GIFT_ANIMATION` with the card's name starts its shake, and
/// stops it for good the second time.
class GiftBoxBtn : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GiftBoxBtn>(*this); }

    /// The dollars of a cash card drawn by the card's balance.
    static float DrawCash(float balance);

    int itemType = 0;
    int gold = 0;
    float num_f = 0.0f;
    std::vector<const engine::Sprite*> ppIcons;
    std::vector<const engine::Sprite*> amzIcons;
    const engine::Sprite* goldIcon = nullptr;
    engine::Sequence sequence;

protected:
    void Awake() override;
    void AddEventListener() override;
    void MyFixedUpdate() override;

private:
    void GiftAnimation(std::string name);
    void Show(const engine::Sprite* picture, bool nativeSize, const std::string& count);

    engine::WeakRef<engine::Transform> lightTrans;
    engine::WeakRef<engine::Transform> giftIconTrans;
};
