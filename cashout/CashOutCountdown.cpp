#include "cashout/CashOutCountdown.h"

#include <cmath>

#include "cashout/CashoutText.h"
#include "cashout/OrderBook.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/StoredTime.h"

namespace {

constexpr const char* specialKey = "Specoial";

}  // namespace

void CashOutCountdown::Attach(engine::GameObject& cashOutButton, std::function<void()> afterEachRestart) {
    button = &cashOutButton;
    engine::Transform* labelNode = cashOutButton.GetTransform()->Find("CO_CD");
    label = labelNode ? labelNode->GetGameObject()->GetComponent<engine::Text>() : nullptr;
    if (!label) engine::Debug::LogError("cash-out button '" + cashOutButton.name + "' has no text 'CO_CD'");
    afterRestart = std::move(afterEachRestart);
}

void CashOutCountdown::StartActivity() {
    GameModel& model = GameModel::GetInstance();
    endTime = StoredTime::Write(engine::DateTime::Now().AddDays(1));
    model.specialData.endTime = endTime;
    model.SaveSpecialData();
    GameManager::GetInstance().ShowGameObject("SpecoialLayer");
}

void CashOutCountdown::CashOutCD() {
    GameModel& model = GameModel::GetInstance();
    if (GameManager::GetInstance().switchState != 1) {
        SetButtonShown(false);
        return;
    }
    const SpecialEventData& special = model.specialData;
    if (special.endTime.empty()) {
        engine::Debug::LogWarning("cash-out countdown restarted before the activity has an end");
        return;
    }
    const engine::DateTime now = engine::DateTime::Now();
    coDate = StoredTime::Read(special.endTime);
    if (coDate > now) {
        if (IsMenu() && !special.isConfirm) GameManager::GetInstance().ShowGameObjectUnlessPresent("SpecoialLayer");
        coSpan = coDate - now;
        ShowLabel(false);
        StartTicker();
    } else if (!IsMenu() || coDate < now) {
        const RedeemItemInfo* order = model.PaypalDic().TryGet(specialKey);
        const bool orderRunning =
            special.step == 5 && order && !order->endTime.empty() && StoredTime::Read(order->endTime) > now;
        if (orderRunning) {
            coDate = StoredTime::Read(order->endTime);
            coSpan = coDate - now;
            ShowLabel(true);
            StartTicker();
        } else {
            // The day may have ended while no scene was open to watch it.
            if (special.step != 5 && !special.isReach) EndActivityDay();
            SetButtonShown(false);
            if (IsMenu() && model.GameData().cashOutDay != now.Day()) {
                model.GameData().cashOutDay = now.Day();
                model.SaveGameData();
                GameManager::GetInstance().ShowGameObject("DailyLayer");
            }
        }
    }
    if (IsMenu() && afterRestart) afterRestart();
}

void CashOutCountdown::CashOutUpdate() {
    tickTime += engine::Time::FixedDeltaTime();
    if (tickTime < 1.0f) return;
    tickTime = 0.0f;
    GameModel& model = GameModel::GetInstance();
    SpecialEventData& special = model.specialData;
    coSpan = coDate - engine::DateTime::Now();
    ShowLabel(true);
    const bool timeLeft = coSpan.TotalSeconds() >= 1.0;
    if (timeLeft) {
        if (model.GameData().ppMoney >= 1000.0f && special.step != 5) {
            Stop();
            special.isReach = true;
            special.step = 3;
            GameManager::GetInstance().ShowGameObjectUnlessPresent("SpecoialLayer");
            model.SaveSpecialData();
        }
        return;
    }
    if (special.step == 5) {
        StageStep();
        if (const RedeemItemInfo* order = model.PaypalDic().TryGet(specialKey))
            coDate = StoredTime::Read(order->endTime);
        return;
    }
    EndActivityDay();
}

void CashOutCountdown::EndActivityDay() {
    GameModel& model = GameModel::GetInstance();
    SpecialEventData& special = model.specialData;
    // The day ran out without a cash-out: the target becomes the balance in whole tens of dollars.
    Stop();
    special.isReach = true;
    special.step = 3;
    const int whole = static_cast<int>(std::trunc(model.GameData().ppMoney));
    special.num = whole - whole % 10;
    if (RedeemItemInfo* order = model.PaypalDic().TryGet(specialKey)) order->num = special.num;
    model.SaveSpecialData();
    model.SavePaypalData();
    if (IsMenu()) {
        SetButtonShown(false);
    } else {
        engine::Debug::Log("测试 ===不是道什么弹出");
    }
    // A pop-up still open on the running day's page gives way to a fresh one on the progress page.
    EventCenter::GetInstance().EventTrigger(CLOSE_SPECOIAL_LAYER);
    GameManager::GetInstance().ShowGameObject("SpecoialLayer");
}

void CashOutCountdown::StageStep() {
    GameModel& model = GameModel::GetInstance();
    RedeemItemInfo* order = model.PaypalDic().TryGet(specialKey);
    if (!order) return;
    const bool toPayment = cashout::orders::ReturnsToPayment(order->status);
    if (!toPayment && order->status != "IP") return;
    if (IsMenu()) engine::Debug::Log(order->status + StoredTime::Write(coDate));
    cashout::Toast("The process enters the next stage", 81, 1.3f);
    AudioManager::GetInstance().PlaySound("redeemSuccess");
    if (toPayment) {
        endDate = cashout::orders::MoveToInProgress(*order, specialKey);
    } else {
        endDate = cashout::orders::LeavePayment(*order, specialKey, engine::Random::Range(1, 101));
    }
    model.SavePaypalData();
}

void CashOutCountdown::COBtnAnimation() {
    // A countdown that never got a target has no date to move.
    if (coDate == engine::DateTime::MinValue) return;
    GameModel& model = GameModel::GetInstance();
    coDate = coDate.AddMinutes(-30);
    if (RedeemItemInfo* order = model.PaypalDic().TryGet(specialKey)) {
        order->endTime = StoredTime::Write(coDate);
        model.SavePaypalData();
    }
    if (!coBtn && button) coBtn = button->GetRectTransform();
    if (!coBtn) return;
    engine::Sequence::Create()
        .AppendInterval(2.5f)
        .Append(engine::Tween::ShakePosition(coBtn.Get(), 0.5f, {10.0f, 10.0f, 0.0f}, 10, 90.0f, false, true))
        .InsertCallback(2.5f, [] { cashout::Toast("Successfully accelerate for 30 minutes", 80, 1.3f); });
}

void CashOutCountdown::COTimeChange() {
    Stop();
    if (label) label->text.clear();
    CashOutCD();
}

void CashOutCountdown::UpdateSpecialData(SpecialEventData& data) {
    if (data.endTime.empty()) return;
    coDate = StoredTime::Read(data.endTime);
    if (!IsMenu()) return;
    const RedeemItemInfo* order = GameModel::GetInstance().PaypalDic().TryGet(specialKey);
    if ((coDate < engine::DateTime::Now() || data.step == 5) && order && !order->endTime.empty()) {
        coDate = StoredTime::Read(order->endTime);
    }
}

void CashOutCountdown::AddEventListener(const engine::Object& owner) {
    auto& bus = EventCenter::GetInstance();
    bus.AddEventListener(CO_BTN_ANIMATION, engine::Delegate<>(this, &CashOutCountdown::COBtnAnimation).OwnedBy(&owner));
    bus.AddEventListener(CO_TIME_CHANGE, engine::Delegate<>(this, &CashOutCountdown::COTimeChange).OwnedBy(&owner));
    bus.AddEventListener<SpecialEventData&>(
        UPDATE_SPECIAL_DATA,
        engine::Delegate<SpecialEventData&>(this, &CashOutCountdown::UpdateSpecialData).OwnedBy(&owner));
}

void CashOutCountdown::StartTicker() {
    // A second restart while counting must not make the ticker run twice per step.
    if (ticking) return;
    ticking = true;
    MonoManager::GetInstance().AddFixedUpdateListener({this, &CashOutCountdown::CashOutUpdate});
}

void CashOutCountdown::Stop() {
    if (!ticking) return;
    ticking = false;
    MonoManager::GetInstance().RemoveFixedUpdateListener({this, &CashOutCountdown::CashOutUpdate});
}

void CashOutCountdown::ShowLabel(bool totalHours) {
    if (!label) return;
    using Hours = cashout::ClockParts::Hours;
    const auto parts = cashout::ClockParts::Of(coSpan, totalHours ? Hours::Total : Hours::Component);
    label->text = parts.hours + ":" + parts.minutes + ":" + parts.seconds;
}

void CashOutCountdown::SetButtonShown(bool shown) {
    if (button) button->SetActive(shown);
}
