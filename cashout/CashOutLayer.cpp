#include "cashout/CashOutLayer.h"

#include "cashout/AccountLayer.h"
#include "cashout/CashoutText.h"
#include "cashout/OrderBook.h"
#include "cashout/PanelControls.h"
#include "cashout/SuccessfulRedeem.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "model/Analytics.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/StoredTime.h"

namespace {

constexpr const char* specialKey = "Specoial";

}  // namespace

void CashOutLayer::Awake() {
    BasePanel::Awake();
    life.TakeMask(*this);
    if (!GameModel::GetInstance().umEvent.activity4)
        Analytics::Send("Activity4", "Show" + LanguageManager::GetInstance().countryTag);
}

void CashOutLayer::Start() {
    Init();
    life.ScaleIn();
}

void CashOutLayer::Init() {
    GameModel& model = GameModel::GetInstance();
    cashout::SetText(*this, "Account", model.GameData().ppAccount);
    cashout::SetText(*this, "PP_Num", cashout::PaypalAmount(static_cast<float>(model.specialData.num)));
}

void CashOutLayer::AccountChange() {
    cashout::SetText(*this, "Account", GameModel::GetInstance().GameData().ppAccount);
}

void CashOutLayer::AddEventListener() {
    EventCenter::GetInstance().AddEventListener(ACCOUNT_CHANGE, {this, &CashOutLayer::AccountChange});
}

void CashOutLayer::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    GameModel& model = GameModel::GetInstance();
    if (name == "Close_Btn") {
        if (!model.umEvent.activity4) {
            model.umEvent.activity4 = true;
            model.SaveUMEvent();
            Analytics::Send("Activity4", "Close" + LanguageManager::GetInstance().countryTag);
        }
        life.Close();
    } else if (name == "Rebind_Btn") {
        model.GameData().ppAccount.clear();
        model.SaveGameData();
        cashout::SetText(*this, "Account", "");
        OpenAccountForm();
    } else {
        Confirm();
    }
}

void CashOutLayer::OpenAccountForm() const {
    const int dollars = GameModel::GetInstance().specialData.num;
    GameManager::GetInstance().ShowGameObject<AccountLayer>(
        "AccountLayer", [dollars](AccountLayer& form) { form.Init("Paypal", dollars); });
}

void CashOutLayer::Confirm() {
    GameModel& model = GameModel::GetInstance();
    SpecialEventData& special = model.specialData;
    // The pop-up goes at once after a cash-out; a second press in that frame, or a cash-out already made,
    // must not debit again.
    if (confirmed || special.step == 5) return;
    special.isConfirm = true;
    GameDataInfo& data = model.GameData();
    if (data.ppAccount.empty()) {
        OpenAccountForm();
        return;
    }
    confirmed = true;
    const engine::DateTime now = engine::DateTime::Now();
    data.ppMoney -= static_cast<float>(special.num);
    model.SaveGameData();
    special.step = 5;
    special.endTime = StoredTime::Write(now.AddDays(-1));
    RedeemItemInfo& entry = model.PaypalDic()[specialKey];
    cashout::orders::StartReview(entry);
    model.SaveSpecialData();
    model.SavePaypalData();
    EventCenter::GetInstance().EventTrigger(CO_TIME_CHANGE);
    cashout::orders::Record(entry, specialKey, "Paypal", special.num);
    info = model.OrderDic().At(specialKey);
    const int dollars = special.num;
    GameManager::GetInstance().ShowGameObject<SuccessfulRedeem>(
        "SuccessfulRedeem", [dollars](SuccessfulRedeem& panel) { panel.Init("Paypal", dollars, specialKey); });
    AudioManager::GetInstance().PlaySound("redeemSuccess");
    life.GiveMaskBack(0.0f);
    EventCenter::GetInstance().EventTrigger(CLOSE_SPECOIAL_LAYER);
    engine::Object::Destroy(GetGameObject());
}

void CashOutLayer::OnDestroy() {
    BasePanel::OnDestroy();
    GameModel& model = GameModel::GetInstance();
    if (model.umEvent.activity4) return;
    model.umEvent.activity4 = true;
    model.SaveUMEvent();
}
