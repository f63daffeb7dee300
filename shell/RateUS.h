#pragma once

#include "core/BasePanel.h"
#include "core/PopUpLife.h"
#include "engine/platform/DateTime.h"

/// The rate-us pop-up: five stars, a confirm that opens the store page, and 100 PayPal dollars when the
/// player comes back to the game after confirming.
class RateUS : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RateUS>(*this); }

    static constexpr int starCount = 5;
    static constexpr float reward = 100.0f;

    /// Shows the marks "On_1" to "On_<starNum>" and hides the others.
    void StarOn();

    int starNum = starCount;
    engine::DateTime confirmTime;
    bool isConfirm = false;

protected:
    void Awake() override;
    void Start() override;
    void OnClick(const std::string& name) override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void PayOut();

    PopUpLife life;
};
