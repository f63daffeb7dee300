#pragma once

#include <string>

#include "cashout/CashOutCountdown.h"
#include "core/BasePanel.h"
#include "engine/platform/DateTime.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine
struct GameDataInfo;
struct SpecialAwardsData;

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
    void ShowRateUS();

    engine::WeakRef<engine::Text> goldText;
    engine::WeakRef<engine::Text> paypalText;
    engine::WeakRef<engine::Text> amzText;
    /// The special activity's countdown on "CO_Btn"; each restart that counts refreshes the chest button.
    CashOutCountdown countdown{CashOutCountdown::Host::Menu};
    engine::DateTime freeDate;
    engine::DateTime videoDate;
    engine::WeakRef<engine::RectTransform> giftBtn;
    engine::Sequence giftSequence;
    engine::WeakRef<engine::RectTransform> playBtn;
    int clickNum = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void AddEventListener() override;
    void OnClick(const std::string& name) override;

private:
    /// Scales the interface groups and backgrounds to the screen's shape; again whenever it changes.
    void FitScreen();
    void LookUpCounters();
    /// (Re)starts the countdown; a stored end that does not read ends on the log.
    void RestartCountdown(bool startActivity);
    engine::GameObject& CashOutButton() const;
};
