#pragma once

#include <string>
#include <vector>

#include "core/BasePanel.h"
#include "core/PopUpLife.h"

namespace engine {
class Sprite;
}

/// The reward pop-up: one reward of a kind ("Paypal", "Amazon", "Gold", "iphone") offered free or after
/// a video. The first PayPal and the first Amazon gift ever are free, phone pieces always are; the rest
/// need a video. A cash amount of 0 is drawn from the balance tables. Paying raises the balance in
/// memory and hands over to the fly effect, which saves it.
class PopUpGift : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PopUpGift>(*this); }

    void Init(const std::string& kind, float amount);
    /// The payout; also the reward action of the video. Pays at most once.
    void GetGift();

    /// The amount a gift of `kind` draws with the given balance (dollars, or pieces for "iphone").
    static float DrawAmount(const std::string& kind, float balance);

    std::vector<const engine::Sprite*> ppIcons;
    std::vector<const engine::Sprite*> amzIcons;
    const engine::Sprite* goldicon = nullptr;
    const engine::Sprite* iphoneIcon = nullptr;
    std::vector<const engine::Sprite*> ppNumIcons;
    std::vector<const engine::Sprite*> amzNumIcons;
    std::vector<const engine::Sprite*> videoBtns;
    std::vector<const engine::Sprite*> freeBtns;
    const engine::Sprite* goldNumIcons = nullptr;
    const engine::Sprite* iphoneNumIcon = nullptr;
    std::string type;
    float num = 0.0f;
    std::string soundName;
    int intNum = 0;
    float floatNum = 0.0f;
    bool isClicked = false;

protected:
    void Awake() override;
    void Start() override;
    void OnClick(const std::string& name) override;
    void OnDestroy() override;

private:
    void MyCtlFixedUpdate();
    void ClaimFace(const std::vector<const engine::Sprite*>& faces);
    void ShowReward(const engine::Sprite* icon, const engine::Sprite* badge, bool nativeSize);
    /// Sends `value` under the event of the kind and the gift source; gold and pieces send nothing.
    void SendEvent(const std::string& value) const;
    void PayCash(float& balance);

    PopUpLife life;
    engine::WeakRef<engine::Transform> lightTrans;
    bool paid = false;
};
