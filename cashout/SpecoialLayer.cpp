#include "cashout/SpecoialLayer.h"

#include "cashout/CashoutText.h"
#include "cashout/PanelControls.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "model/Analytics.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/StoredTime.h"

namespace {

void Send(const std::string& name, const std::string& value) {
    Analytics::Send(name, value + LanguageManager::GetInstance().countryTag);
}

/// Sets a once-only flag and sends its event, when it was not set yet.
void SendOnce(bool& flag, const std::string& name, const std::string& value) {
    if (flag) return;
    flag = true;
    GameModel::GetInstance().SaveUMEvent();
    Send(name, value);
}

}  // namespace

void SpecoialLayer::Awake() {
    BasePanel::Awake();
    engine::Debug::Log("SpecoialLayer====");
    life.TakeMask(*this);
    GameModel& model = GameModel::GetInstance();
    endTime = model.specialData.endTime;
    auto& bus = EventCenter::GetInstance();
    bus.AddEventListener(TOPMOST, {this, &SpecoialLayer::TopMost});
    bus.AddEventListener(CLOSE_SPECOIAL_LAYER, {this, &SpecoialLayer::Close});
    Init();
    if (!model.umEvent.stay30s) StartStayTracker(1);
}

void SpecoialLayer::Init() {
    GameModel& model = GameModel::GetInstance();
    const SpecialEventData& special = model.specialData;
    const GameDataInfo& data = model.GameData();
    const auto target = static_cast<float>(special.num);
    if (!endTime.empty()) endDate = StoredTime::Read(endTime);
    if (special.step <= 2) {
        cashout::SetShown(*this, "IncorrectHint_1", false);
        cashout::SetShown(*this, "IncorrectHint_2", false);
        ShowCountdown();
        counting = true;
        MonoManager::GetInstance().AddFixedUpdateListener({this, &SpecoialLayer::MyCtlUpdate});
        cashout::SetShown(*this, "Status_2", false);
        cashout::SetShown(*this, "Status_3", false);
        if (special.isConfirm) {
            cashout::SetShown(*this, "Btn_1", false);
            cashout::SetText(*this, "Account", data.ppAccount);
            ShowBalance();
        } else {
            cashout::SetShown(*this, "Account_Hint", false);
            cashout::SetText(*this, "PP_Num_1", cashout::PaypalAmount(target));
            btnTween = Pulse("Btn_1");
        }
        iconTween = Pulse("Icon_1");
        form.Bind(*this);
    } else if (special.step == 3) {
        cashout::SetShown(*this, "Status_1", false);
        cashout::SetShown(*this, "Status_2", false);
        cashout::SetText(*this, "PP_Num_3", cashout::PaypalAmount(target));
        const std::string& symbol = LanguageManager::GetInstance().moneySymbol;
        cashout::SetText(*this, "BarHint_1",
                         LanguageManager::GetInstance().MoneyText(data.ppMoney) + "/" +
                             LanguageManager::GetInstance().MoneyText(target));
        cashout::SetText(*this, "BarHint_2", std::to_string(data.videoCount) + "/40");
        cashout::SetFill(*this, "Bom_Bar_1", target > 0.0f ? data.ppMoney / target : 1.0f);
        cashout::SetFill(*this, "Bom_Bar_2", static_cast<float>(data.videoCount) / 40.0f);
        const LanguageManager& language = LanguageManager::GetInstance();
        const bool english = language.ShowsEnglish(LanguageManager::EnglishIn::Entry0);
        const std::string amount = symbol + (english || !language.ShowsWholeMoney() ? language.GeneralAmountText(target)
                                                                                    : language.AmountText(target));
        cashout::SetText(*this, "Bom_Hint_1",
                         english ? "Collect <color=#F6F7C7>" + amount + "</color> gift cards to with draw cash"
                                 : language.Line(12) + amount + language.Line(13));
        iconTween = Pulse("Icon_3");
        if (data.ppMoney >= 1000.0f && (!model.umEvent.activity3Show || !model.umEvent.activity3Video)) {
            if (!model.umEvent.activity3Show) {
                model.umEvent.activity3Show = true;
                Send("MoneyIn_Activity3", "Show");
            }
            if (!model.umEvent.activity3Video) {
                model.umEvent.activity3Video = true;
                Send("MoneyIn_Activity3_Video", "Show");
            }
            model.SaveUMEvent();
        }
    }
    life.ScaleIn();
}

engine::Tween SpecoialLayer::Pulse(const std::string& control) const {
    auto* found = GetControl<engine::Component>(control);
    if (!found) return {};
    return engine::Tween::Scale(found->GetTransform(), 0.9f, 1.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void SpecoialLayer::ShowCountdown() {
    // The stored end can move while the pop-up is open (the developer panel's time shift); follow it.
    const std::string& storedEnd = GameModel::GetInstance().specialData.endTime;
    if (storedEnd != endTime && !storedEnd.empty()) {
        endTime = storedEnd;
        endDate = StoredTime::Read(endTime);
    }
    leftSpan = endDate - engine::DateTime::Now();
    const auto parts = cashout::ClockParts::Of(leftSpan, cashout::ClockParts::Hours::Component);
    cashout::SetText(*this, "CD", parts.hours + "h " + parts.minutes + "m " + parts.seconds + "s");
}

void SpecoialLayer::ShowBalance() {
    cashout::SetText(*this, "PP_Num_1", cashout::PaypalAmount(GameModel::GetInstance().GameData().ppMoney));
}

void SpecoialLayer::MyCtlUpdate() {
    time += engine::Time::FixedDeltaTime();
    if (time < 1.0f) return;
    time = 0.0f;
    ShowCountdown();
}

void SpecoialLayer::StartStayTracker(int tracker) {
    StopStayTracker();
    stayTime = 0.0f;
    stayStep = 1;
    index = tracker;
    tracking = true;
    MonoManager::GetInstance().AddFixedUpdateListener({this, &SpecoialLayer::ControllableUpdate});
}

void SpecoialLayer::StopStayTracker() {
    if (!tracking) return;
    tracking = false;
    MonoManager::GetInstance().RemoveFixedUpdateListener({this, &SpecoialLayer::ControllableUpdate});
}

void SpecoialLayer::ControllableUpdate() {
    stayTime += engine::Time::FixedDeltaTime();
    if (index != 1 && index != 2) return;
    struct Stage {
        float after;
        const char* value;
    };
    static constexpr Stage stages[] = {
        {0.5f, "Stay_0.5s"}, {5.0f, "Stay_5s"}, {10.0f, "Stay_10s"}, {30.0f, "Stay_30s"}};
    if (stayStep < 1 || stayStep > 4 || stayTime < stages[stayStep - 1].after) return;
    Send(index == 1 ? "Activity1" : "Activity2", stages[stayStep - 1].value);
    if (stayStep < 4) {
        ++stayStep;
        return;
    }
    StopStayTracker();
    stayStep = 100;
    GameModel& model = GameModel::GetInstance();
    model.umEvent.stay30s = true;
    model.SaveUMEvent();
}

void SpecoialLayer::OpenForm() {
    cashout::SetShown(*this, "Status_1", false);
    cashout::SetShown(*this, "Status_2", true);
}

void SpecoialLayer::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    GameModel& model = GameModel::GetInstance();
    SpecialEventData& special = model.specialData;
    GameDataInfo& data = model.GameData();
    UMEvent& flags = model.umEvent;
    if (name == "Close_Btn") {
        if (data.ppMoney >= 1000.0f) SendOnce(flags.activity3Close, "MoneyIn_Activity3_Close", "Close");
        life.Close();
    } else if (name == "Btn_1") {
        OpenForm();
        cashout::SetText(*this, "PP_Num_2", cashout::PaypalAmount(static_cast<float>(special.num), 0));
        SendOnce(flags.activity1First, "Activity1_Message_First", "Activity1_Message");
        if (!flags.activity2Stay) StartStayTracker(2);
        Send("Activity1_Message_Second", "Activity1_Message");
    } else if (name == "Confirm_Btn") {
        if (form.Accepted()) {
            data.ppAccount = form.Confirmed();
            model.SaveGameData();
            cashout::SetText(*this, "Account", data.ppAccount);
            cashout::SetShown(*this, "Account_Hint", true);
            cashout::SetShown(*this, "Btn_1", false);
            cashout::SetShown(*this, "Status_1", true);
            cashout::SetShown(*this, "Status_2", false);
            special.isConfirm = true;
            special.step = 2;
            model.SaveSpecialData();
            ShowBalance();
        } else {
            cashout::Toast("Input error,please re-enter!", 56);
        }
        SendOnce(flags.activity1Confirm, "Activity1_Message_Confirm", "Activity1_Message_Confirm");
    } else if (name == "Account_Hint") {
        OpenForm();
    } else if (data.ppMoney >= static_cast<float>(special.num) && data.videoCount >= 40) {
        GameManager::GetInstance().ShowGameObject("CashOutLayer");
    } else {
        cashout::Toast("Please complete the task first", 55);
    }
}

void SpecoialLayer::TopMost() {
    life.RaiseAboveAll();
}

void SpecoialLayer::Close() {
    life.GiveMaskBack(0.0f);
    engine::Object::Destroy(GetGameObject());
}

void SpecoialLayer::OnDestroy() {
    BasePanel::OnDestroy();
    auto& relay = MonoManager::GetInstance();
    if (counting) relay.RemoveFixedUpdateListener({this, &SpecoialLayer::MyCtlUpdate});
    StopStayTracker();
    UMEvent& flags = GameModel::GetInstance().umEvent;
    if (!flags.stay30s || !flags.activity1First || !flags.activity1Confirm || !flags.activity2Stay) {
        flags.stay30s = flags.activity1First = flags.activity1Confirm = flags.activity2Stay = true;
        GameModel::GetInstance().SaveUMEvent();
    }
    btnTween.Kill();
    iconTween.Kill();
}
