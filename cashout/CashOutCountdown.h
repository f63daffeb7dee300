#pragma once

#include <functional>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"
#include "engine/ui/Text.h"
#include "model/SpecialEventData.h"

/// The special activity's countdown on a scene's cash-out button, the same for the board and the menu:
/// it counts to the activity's end, ends the activity at a PayPal balance of 1000 or at the day's end,
/// and once the player has cashed out it counts to the end of the special order's stage and moves the
/// order on (the only place where it reaches "PS").
///
/// The hosting scene owns one, gives it its button (with the label "CO_CD" under it), calls
/// `AddEventListener` with its own and `Stop` when it is destroyed.
class CashOutCountdown {
public:
    enum class Host { Board, Menu };

    explicit CashOutCountdown(Host hostScene) : host(hostScene) {}
    /// A copy counts for the scene it is copied into; the ticker and listeners are not carried over.
    CashOutCountdown(const CashOutCountdown& other) : CashOutCountdown(other.host) {}
    CashOutCountdown& operator=(const CashOutCountdown&) = delete;

    /// `cashOutButton` carries the label "CO_CD"; `afterEachRestart` runs at the end of each restart that counts
    /// (the menu refreshes its chest button there).
    void Attach(engine::GameObject& cashOutButton, std::function<void()> afterEachRestart = {});

    /// The activity's start from a switch handler with the switch on and no end time yet: the end one day
    /// from now, saved, and the activity pop-up. The handler then runs `CashOutCD`.
    void StartActivity();
    /// (Re)starts the countdown from the stored times.
    void CashOutCD();
    /// The ticker: refreshes the label once per second of frames and moves the state on.
    void CashOutUpdate();
    /// A video credited at step 5: 30 minutes off the running stage, then a shake and a toast.
    void COBtnAnimation();
    void COTimeChange();
    void UpdateSpecialData(SpecialEventData& data);

    /// Subscribes on behalf of `owner`, the scene that owns the countdown: the listeners end with it.
    void AddEventListener(const engine::Object& owner);
    /// Takes the ticker off the relay.
    void Stop();

    engine::DateTime coDate;
    engine::TimeSpan coSpan;
    float tickTime = 0.0f;
    engine::DateTime endDate;
    std::string endTime;
    engine::WeakRef<engine::RectTransform> coBtn;

private:
    void StartTicker();
    void ShowLabel(bool totalHours);
    void SetButtonShown(bool shown);
    /// The activity's day ran out without a cash-out: step 3 with the balance as the target, and a fresh
    /// activity pop-up.
    void EndActivityDay();
    /// Moves the special order to its next stage when its stage ran out.
    void StageStep();
    bool IsMenu() const { return host == Host::Menu; }

    Host host;
    engine::WeakRef<engine::GameObject> button;
    engine::WeakRef<engine::Text> label;
    std::function<void()> afterRestart;
    bool ticking = false;
};
