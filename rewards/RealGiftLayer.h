#pragma once

#include <string>

#include "core/BasePanel.h"
#include "core/PopUpLife.h"
#include "engine/platform/DateTime.h"

/// The phone prize: a 45-day window that the first opening starts, with the pieces and videos collected
/// toward 300 and 200. "Redeem" works once, when both goals are met.
class RealGiftLayer : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RealGiftLayer>(*this); }

    engine::DateTime startTime;
    engine::DateTime endTime;
    int videoNum = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnClick(const std::string& name) override;

private:
    void ShowBar(const std::string& bar, float fill, const std::string& text);
    bool CanRedeem() const;

    PopUpLife life;
};
