#pragma once

#include <string>
#include <vector>

#include "core/BasePanel.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"
#include "model/OrderInfo.h"

namespace engine {
class Sprite;
}

/// The full-screen redeem panel: one provider's ladder of three tiers (300, 500, 1000 dollars) and a
/// confirm page; a confirmed tier debits the balance once, starts its entry in review, records the order
/// and opens its status. On the PayPal ladder the tiers unlock within two days of its first opening.
class RedeemLayer : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RedeemLayer>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    /// "Paypal" or "Amazon"; right after creation.
    void Init(const std::string& kind);
    void AccountChange();

    std::vector<const engine::Sprite*> amzIcons;
    std::vector<const engine::Sprite*> ppIcons;
    std::vector<const engine::Sprite*> tags_h;
    std::vector<const engine::Sprite*> tags_c;
    std::vector<const engine::Sprite*> tags_i;
    std::string type;
    /// [0] the tier list (child 0 the PayPal block, child 1 the Amazon block), [1] the confirm page.
    std::vector<engine::GameObject*> status_Arr;
    std::string curKey;
    int redeemNum = 0;
    int haveNum = 0;
    bool isRedeem = false;
    OrderInfo info;
    engine::WeakRef<engine::Transform> endPos;
    float money = 0.0f;
    int status = 0;
    engine::DateTime redeemTime;
    engine::TimeSpan waitTime;
    std::string str;
    engine::WeakRef<engine::Transform> btnRoot;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClick(const std::string& name) override;
    void AddEventListener() override;

private:
    bool IsPaypal() const { return type == "Paypal"; }
    void TagChange();
    void Status_1_BtnClick();
    void ShowStatus_3();
    void Confirm();
    void ShowUnlockCountdowns();
    /// The moment a PayPal tier unlocks; Amazon tiers are always open.
    engine::DateTime UnlockTime(const std::string& key) const;
    void ShowTopHint(bool afterRedemption);
    void ShowPage(int page);
    std::string& Account() const;
};
