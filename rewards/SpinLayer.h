#pragma once

#include <string>

#include "core/BasePanel.h"
#include "core/PopUpLife.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

/// The spin wheel: up to 5 spins, one back per hour after the refill clock starts (also while the app
/// is closed), a dial of 12 sectors of 30 degrees whose stopping sector picks the reward pop-up.
class SpinLayer : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SpinLayer>(*this); }

    /// The reward kind of a dial at rest at `degrees` (0 to 360): "Amazon", "Gold" or "Paypal".
    static std::string RewardAt(float degrees);

    float speed = 0.0f;
    bool isSpin = false;
    engine::DateTime endTime;
    engine::TimeSpan time;
    engine::TimeSpan leftTime;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void AddEventListener() override;
    void OnClick(const std::string& name) override;
    void OnDestroy() override;

private:
    void SpinNumChange();
    void CD();
    void MyConUpdate();
    void SpinResults();
    void AddSpinNum();
    void StartCountdown();
    void ShowCountdown();

    PopUpLife life;
    engine::WeakRef<engine::Transform> keys;
    bool countdownRunning = false;
};
