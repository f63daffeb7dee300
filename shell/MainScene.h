#pragma once

#include <string>

#include "core/BasePanel.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine
struct GameDataInfo;
struct SpecialAwardsData;
struct SpecialEventData;

/// The controller of the scene "Main", the lobby between games: registers the scene's roots, shows the
/// balances, opens every pop-up from its buttons, follows the remote switch with the cash-out button and
/// its countdown, shakes the chest button while a chest is ready and pulses the play button. Ten taps on
/// the hidden "JSZ" open the developer panel.
class MainScene : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MainScene>(*this); }

    static constexpr int developerPanelTaps = 10;

    void UpdateGameData(GameDataInfo& data);
    void UpateAwardsData(SpecialAwardsData& data);
    void SwitchChange();
    void UpdateSpecialData(SpecialEventData& data);
    void COTimeChange();
    /// (Re)starts the cash-out countdown on "CO_Btn".
    void CashOutCD();
    /// The counter roll of a payout landing here: tweens the label from `start` to `end` in 1 s, then
    /// saves the main record. `plain` writes the bare number (gold), otherwise the money symbol first.
    void DataUpdateAnimation(engine::Text& label, float start, float end, bool plain);
    void DataUpdateAnimation(engine::Text& label, int start, int end, bool plain);
    void ShowRateUS();

    engine::WeakRef<engine::Text> goldText;
    engine::WeakRef<engine::Text> paypalText;
    engine::WeakRef<engine::Text> amzText;
    engine::DateTime endDate;
    engine::DateTime coDate;
    engine::TimeSpan coSpan;
    float tickTime = 0.0f;
    engine::WeakRef<engine::RectTransform> coBtn;
    engine::DateTime freeDate;
    engine::DateTime videoDate;
    engine::WeakRef<engine::RectTransform> giftBtn;
    engine::Sequence giftSequence;
    engine::WeakRef<engine::RectTransform> playBtn;
    std::string endTime;
    int clickNum = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AddEventListener() override;
    void RemoveEventListener() override;
    void OnClick(const std::string& name) override;

private:
    /// The countdown's ticker, on the physics-step list while the countdown runs.
    void CashOutUpdate();
    /// The label "CO_CD": hours (the component alone, or the total with `totalHours`), minutes, seconds.
    void ShowCountdown(bool totalHours);
    void SetCashOutShown(bool shown);
    void LookUpCounters();
    /// Opens the screen of that template unless an object of that name (a screen keeps its template's
    /// name) is present.
    static void OpenUnlessPresent(const std::string& templateName);
};
