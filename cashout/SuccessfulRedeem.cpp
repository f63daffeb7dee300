#include "cashout/SuccessfulRedeem.h"

#include <algorithm>

#include "cashout/CashoutText.h"
#include "cashout/OrderBook.h"
#include "cashout/PanelControls.h"
#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Analytics.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/StoredTime.h"

namespace {

constexpr const char* specialKey = "Specoial";

std::string Highlighted(const std::string& time) {
    return "<color=#F4D01F>" + time + "</color>";
}

std::string StagePrefix(const std::string& english, int id) {
    std::string text = LanguageManager::GetInstance().Text(english, id);
    std::replace(text.begin(), text.end(), '+', '\n');
    return text;
}

}  // namespace

void SuccessfulRedeem::Awake() {
    BasePanel::Awake();
    life.TakeMask(*this);
}

void SuccessfulRedeem::Start() {
    life.ScaleIn();
}

void SuccessfulRedeem::Init(const std::string& kind, int amount, const std::string& ladderKey) {
    type = kind;
    num = amount;
    key = ladderKey;
    const bool paypal = kind == "Paypal";
    if (!paypal && kind != "Amazon") {
        StatusChange();
        return;
    }
    GameModel& model = GameModel::GetInstance();
    auto& ladder = paypal ? model.PaypalDic() : model.AmzDic();
    RedeemItemInfo* entry = ladder.TryGet(key);
    if (!entry) throw engine::Fault("no ladder entry '" + key + "' for the order status");
    const auto save = [&] { paypal ? model.SavePaypalData() : model.SaveAmzData(); };

    endDate = StoredTime::Read(entry->endTime);
    const int videos = model.GameData().videoCount;
    const bool accelerated = entry->videoMark < videos;
    if (accelerated) {
        subMinutes = (videos - entry->videoMark) * -30;
        endDate = endDate.AddMinutes(subMinutes);
        entry->endTime = StoredTime::Write(endDate);
        entry->videoMark = videos;
        save();
    }

    cashout::SetShown(*this, paypal ? "AmzIcon" : "PPIcon", false);
    if (paypal) {
        cashout::SetText(*this, "PP_Num", cashout::PaypalAmount(static_cast<float>(num)));
    } else {
        cashout::SetText(*this, "Amz_Num", LanguageManager::GetInstance().MoneyText(static_cast<float>(num)));
    }

    const bool expired = endDate < engine::DateTime::Now();
    if (expired && cashout::orders::ReturnsToPayment(entry->status)) {
        endDate = cashout::orders::MoveToInProgress(*entry, key);
    } else if (expired && entry->status == "IP") {
        endDate = cashout::orders::LeavePayment(*entry, key, engine::Random::Range(1, 100));
    } else if (!expired && entry->status == "IP_W") {
        entry->queueNum -= engine::Random::Range(15, 31);
    }
    itemInfo = *entry;
    save();
    // After the stage step: a credit that ended the stage must not reach the scenes as an expired order.
    if (accelerated && paypal && key == specialKey) EventCenter::GetInstance().EventTrigger(CO_TIME_CHANGE);
    if (paypal && key == specialKey && !model.umEvent.activity5) {
        Analytics::Send("Activity5", "Show" + LanguageManager::GetInstance().countryTag);
    }
    StatusChange();
}

void SuccessfulRedeem::StatusChange() {
    using Hours = cashout::ClockParts::Hours;
    leftSpan = endDate - engine::DateTime::Now();
    const std::string& status = itemInfo.status;
    if (status == "UR") {
        str = StagePrefix("The order is under review\nReview completed with in ", 62);
        const int hours = leftSpan < engine::TimeSpan() ? 0 : leftSpan.Hours();
        cashout::SetFill(*this, "Bar", static_cast<float>(24 - hours) / 24.0f);
        cashout::SetShown(*this, "InProgress", false);
        ShowReviewCountdown();
        if (!ticking) {
            ticking = true;
            MonoManager::GetInstance().AddFixedUpdateListener({this, &SuccessfulRedeem::CD});
        }
        return;
    }
    const std::string left = Highlighted(cashout::ClockParts::Of(leftSpan, Hours::Total).Short());
    if (status == "IP" || status == "IP_F") {
        str = status == "IP" ? StagePrefix("Payment in progress\nDelivery completed with in ", 63)
                             : StagePrefix("Payment in failed\nTry to deliver again with in ", 64);
        if (status == "IP_F") cashout::SetText(*this, "InProgress", "<color=red>failed</color>");
        cashout::SetText(*this, "Hint_IP", str + left);
    } else if (status == "IP_W") {
        const std::string queue = std::to_string(itemInfo.queueNum);
        const LanguageManager& language = LanguageManager::GetInstance();
        cashout::SetText(*this, "Hint_IP",
                         language.ShowsEnglish()
                             ? "There are " + queue + " people in front of confirming the payment Waiting for " + left
                             : language.Line(65) + queue + language.Line(66) + left);
    } else {
        return;
    }
    cashout::SetFill(*this, "Bar", 1.0f);
    cashout::SetText(*this, "Hint_UR", "");
}

void SuccessfulRedeem::CD() {
    time += engine::Time::FixedDeltaTime();
    if (time < 1.0f) return;
    time = 0.0f;
    leftSpan = endDate - engine::DateTime::Now();
    ShowReviewCountdown();
}

void SuccessfulRedeem::ShowReviewCountdown() {
    cashout::SetText(
        *this, "Hint_UR",
        str + Highlighted(cashout::ClockParts::Of(leftSpan, cashout::ClockParts::Hours::Component).Short()));
}

void SuccessfulRedeem::OnClick(const std::string& /*name*/) {
    MarkSpecialSeen(true);
    life.Close();
}

void SuccessfulRedeem::OnDestroy() {
    BasePanel::OnDestroy();
    if (ticking) MonoManager::GetInstance().RemoveFixedUpdateListener({this, &SuccessfulRedeem::CD});
    MarkSpecialSeen(false);
}

void SuccessfulRedeem::MarkSpecialSeen(bool sendClose) {
    GameModel& model = GameModel::GetInstance();
    if (key != specialKey || model.umEvent.activity5) return;
    model.umEvent.activity5 = true;
    model.SaveUMEvent();
    if (sendClose) Analytics::Send("Activity5", "Close" + LanguageManager::GetInstance().countryTag);
}
