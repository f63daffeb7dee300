#pragma once

#include <string>

#include "core/BasePanel.h"
#include "core/PopUpLife.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"
#include "model/RedeemItemInfo.h"

/// The status pop-up of one order: each opening takes 30 minutes off the running stage per video watched
/// since the last opening, moves a stage that has run out to the next one (never to "PS"), saves, and
/// shows the stage with its countdown.
class SuccessfulRedeem : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SuccessfulRedeem>(*this); }

    /// `kind` "Paypal" or "Amazon", the amount in dollars and the ladder key (also the order key).
    void Init(const std::string& kind, int amount, const std::string& ladderKey);
    void StatusChange();

    std::string type;
    int num = 0;
    std::string key;
    RedeemItemInfo itemInfo;
    engine::DateTime endDate;
    engine::TimeSpan leftSpan;
    float time = 0.0f;
    int subMinutes = 0;
    std::string str;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClick(const std::string& name) override;

private:
    void CD();
    void ShowReviewCountdown();
    /// The special order's analytics flag, set once (with its event when the pop-up is closed).
    void MarkSpecialSeen(bool sendClose);

    PopUpLife life;
    bool ticking = false;
};
