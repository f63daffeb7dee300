#pragma once

#include <string>

#include "cashout/AccountForm.h"
#include "core/BasePanel.h"
#include "core/PopUpLife.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"
#include "engine/tween/Tween.h"

/// The one-day special cash-out activity's pop-up: binds the PayPal e-mail (steps 1 and 2), shows the
/// progress toward the target and 40 videos (step 3) and opens the cash-out confirm once both are met.
class SpecoialLayer : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SpecoialLayer>(*this); }

    void Init();
    void TopMost();
    void Close();

    AccountForm form;
    std::string endTime;
    float time = 0.0f;
    engine::DateTime endDate;
    engine::TimeSpan leftSpan;
    float stayTime = 0.0f;
    int stayStep = 0;
    int index = 0;
    engine::Tween btnTween;
    engine::Tween iconTween;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClick(const std::string& name) override;

private:
    void MyCtlUpdate();
    void ControllableUpdate();
    void ShowCountdown();
    void ShowBalance();
    engine::Tween Pulse(const std::string& control) const;
    void StartStayTracker(int tracker);
    void StopStayTracker();
    void OpenForm();

    PopUpLife life;
    bool counting = false;
    bool tracking = false;
};
