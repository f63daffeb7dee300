#include "cashout/RedeemLayer.h"

#include <cmath>

#include "cashout/AccountLayer.h"
#include "cashout/CashoutText.h"
#include "cashout/OrderBook.h"
#include "cashout/PanelControls.h"
#include "cashout/SuccessfulRedeem.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/MonoManager.h"
#include "engine/platform/NumberFormat.h"
#include "engine/runtime/Debug.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "model/Analytics.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/StoredTime.h"

namespace {

bool IsTierKey(const std::string& name) {
    for (const char* prefix : {"PPBtn_", "AmzBtn_"}) {
        const std::string start(prefix);
        if (name.size() == start.size() + 1 && name.starts_with(start) && name.back() >= '1' && name.back() <= '3') {
            return true;
        }
    }
    return false;
}

int TierAmount(const std::string& key) {
    switch (key.back()) {
        case '1':
            return 300;
        case '2':
            return 500;
        default:
            return 1000;
    }
}

void MoveTopUp(int places) {
    if (auto& topUp = GameManager::GetInstance().topUp) {
        topUp->SetSiblingIndex(std::max(0, topUp->GetSiblingIndex() + places));
    }
}

}  // namespace

void RedeemLayer::RemapReferences(const engine::CloneMap& map) {
    for (auto*& page : status_Arr) map.Remap(page);
}

void RedeemLayer::Awake() {
    BasePanel::Awake();
    engine::Transform* transform = GetTransform();
    if (transform->ChildCount() > 0) endPos = transform->GetChild(0);
    const auto width = static_cast<float>(engine::Screen::Width());
    transform->SetLocalPosition({-width, 0.0f, 0.0f});
    if (endPos) endPos->SetLocalPosition({width, 0.0f, 0.0f});
    if (engine::Transform* background = transform->Find("BG"))
        MonoManager::GetInstance().ScreenAdaptation(*background, true);
    EventCenter::GetInstance().EventTrigger(BULLETINBAR_POS_CHANGE);
    AudioManager::GetInstance().SetBGMusicValue(0.65f);
    MoveTopUp(-1);
}

void RedeemLayer::OnDestroy() {
    BasePanel::OnDestroy();
    EventCenter::GetInstance().EventTrigger(BULLETINBAR_POS_CHANGE);
    AudioManager::GetInstance().SetBGMusicValue(1.0f);
    MoveTopUp(1);
}

void RedeemLayer::AddEventListener() {
    EventCenter::GetInstance().AddEventListener(ACCOUNT_CHANGE, {this, &RedeemLayer::AccountChange});
}

std::string& RedeemLayer::Account() const {
    GameDataInfo& data = GameModel::GetInstance().GameData();
    return IsPaypal() ? data.ppAccount : data.amzAccount;
}

void RedeemLayer::Init(const std::string& kind) {
    type = kind;
    status = 0;
    if (status_Arr.size() < 2 || !status_Arr[0] || !status_Arr[1]) {
        throw engine::Fault("RedeemLayer needs its two pages in 'status_Arr'");
    }
    status_Arr[1]->SetActive(false);
    TagChange();
    GameModel& model = GameModel::GetInstance();
    const auto& language = LanguageManager::GetInstance();
    const int entry = language.languageIndex;
    engine::Transform* tiers = status_Arr[0]->GetTransform();
    if (IsPaypal()) {
        GameDataInfo& data = model.GameData();
        if (data.redeemTime.empty()) {
            data.redeemTime = StoredTime::Write(engine::DateTime::Now().AddDays(2));
            model.SaveGameData();
        }
        str = language.Text("Redeem in ", 72, LanguageManager::EnglishIn::Entry0);
        redeemTime = StoredTime::Read(data.redeemTime);
        ShowUnlockCountdowns();
        money = data.ppMoney;
        for (int tier = 1; tier <= 3; ++tier) {
            const std::string label = "PPNum_" + std::to_string(tier);
            const auto dollars = static_cast<float>(TierAmount(label));
            std::string dollarAmount = "$";
            dollarAmount += std::to_string(TierAmount(label));
            cashout::SetText(*this, label,
                             entry == 0 ? cashout::WrappedBlack(dollarAmount)
                                        : (entry > 6 ? cashout::WrappedBlack(language.MoneyText(dollars))
                                                     : language.MoneyText(dollars)));
        }
        if (data.ppAccount.empty()) cashout::SetShown(*this, "Bind_Hint", false);
        cashout::SetSprite(*this, "Top", cashout::AtEntry(ppIcons, entry));
        if (tiers->ChildCount() > 1) tiers->GetChild(1)->GetGameObject()->SetActive(false);
    } else {
        cashout::SetShown(*this, "Acitivity_Btn", false);
        money = model.GameData().amzMoney;
        if (entry != 0) {
            for (int tier = 1; tier <= 3; ++tier) {
                const std::string label = "AmzNum_" + std::to_string(tier);
                const std::string text = language.MoneyText(static_cast<float>(TierAmount(label)));
                cashout::SetText(*this, label, entry >= 13 && entry <= 20 ? cashout::WrappedBlack(text) : text);
            }
        }
        if (model.GameData().amzAccount.empty()) cashout::SetShown(*this, "Bind_Hint", false);
        cashout::SetSprite(*this, "Top", cashout::AtEntry(amzIcons, entry), true);
        if (tiers->ChildCount() > 0) tiers->GetChild(0)->GetGameObject()->SetActive(false);
    }
    ShowTopHint(false);
    cashout::SetText(*this, "Account", Account());
    engine::Tween::Move(GetTransform(), GetTransform()->Parent()->Position(), 0.5f).SetEase(engine::Ease::OutBack);
}

engine::DateTime RedeemLayer::UnlockTime(const std::string& key) const {
    if (!key.starts_with("PPBtn_")) return engine::DateTime::MinValue;
    switch (key.back()) {
        case '1':
            return redeemTime.AddDays(-1);
        case '2':
            return redeemTime.AddHours(-12);
        default:
            return redeemTime;
    }
}

void RedeemLayer::ShowUnlockCountdowns() {
    using Hours = cashout::ClockParts::Hours;
    const engine::DateTime now = engine::DateTime::Now();
    // Each label is written once at opening; the later tiers are written whenever an earlier one is.
    for (int tier = 1; tier <= 3; ++tier) {
        const engine::DateTime unlock = UnlockTime("PPBtn_" + std::to_string(tier));
        if (!(unlock > now)) continue;
        waitTime = unlock - now;
        cashout::SetText(*this, "Btn_Hint_" + std::to_string(tier),
                         str + cashout::ClockParts::Of(waitTime, tier == 1 ? Hours::Component : Hours::Total).Short());
    }
}

void RedeemLayer::ShowTopHint(bool afterRedemption) {
    const auto& language = LanguageManager::GetInstance();
    if (!language.ShowsEnglish(LanguageManager::EnglishIn::Entry0)) {
        // After a redemption a large rate shows its product in the general form, as the requirement lines do.
        const std::string amount = afterRedemption && language.ShowsWholeMoney()
                                       ? language.GeneralAmountText(std::trunc(money))
                                       : language.AmountText(money);
        cashout::SetText(*this, "Top_Hint", language.Line(8) + amount + language.Line(9));
        return;
    }
    const std::string symbol = IsPaypal() ? "$" : language.moneySymbol;
    cashout::SetText(*this, "Top_Hint",
                     "My Cash <color=#F5E567>" + symbol + engine::NumberFormat::Fixed(money, 2) + "</color> USD");
}

void RedeemLayer::TagChange() {
    GameModel& model = GameModel::GetInstance();
    auto& ladder = IsPaypal() ? model.PaypalDic() : model.AmzDic();
    if (!btnRoot) {
        auto* root = GetControl<engine::Component>(IsPaypal() ? "Paypal" : "Amazon");
        if (!root) {
            engine::Debug::LogError("RedeemLayer has no ladder root for '" + type + "'");
            return;
        }
        btnRoot = root->GetTransform();
    }
    const int entry = LanguageManager::GetInstance().languageIndex;
    for (int i = 0; i < btnRoot->ChildCount(); ++i) {
        const std::string& key = btnRoot->GetChild(i)->GetGameObject()->name;
        const std::string tag = (IsPaypal() ? "PP_Tag_" : "Amz_Tag_") + std::to_string(i + 1);
        const RedeemItemInfo* item = ladder.TryGet(key);
        if (!item) {
            engine::Debug::LogWarning("ladder has no entry '" + key + "'");
            continue;
        }
        cashout::SetShown(*this, tag, item->isRedeem);
        if (!item->isRedeem) continue;
        const bool paying = item->status == "IP" || item->status == "IP_F" || item->status == "IP_W";
        const auto& tags = item->status == "UR" ? tags_h : (paying ? tags_c : tags_i);
        cashout::SetSprite(*this, tag, cashout::AtEntry(tags, entry));
    }
}

void RedeemLayer::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    if (name.empty()) return;
    if (IsTierKey(name)) {
        curKey = name;
        Status_1_BtnClick();
    } else if (name == "Confirm_Btn") {
        Confirm();
    } else if (name == "Close_Btn") {
        if (status == 1) {
            ShowPage(0);
            return;
        }
        engine::GameObject* panel = GetGameObject();
        engine::Tween::Move(GetTransform(), endPos ? endPos->Position() : GetTransform()->Position(), 0.3f)
            .SetEase(engine::Ease::InBack)
            .OnComplete([panel] { engine::Object::Destroy(panel); });
    } else if (name == "Bind_Hint") {
        if (!GameModel::GetInstance().GameData().ppAccount.empty()) return;
        const int dollars = static_cast<int>(std::trunc(money));
        const std::string kind = type;
        GameManager::GetInstance().ShowGameObject<AccountLayer>(
            "AccountLayer", [kind, dollars](AccountLayer& form) { form.Init(kind, dollars); });
    } else if (name == "Acitivity_Btn") {
        const int dollars = GameModel::GetInstance().specialData.num;
        GameManager::GetInstance().ShowGameObject<SuccessfulRedeem>(
            "SuccessfulRedeem", [dollars](SuccessfulRedeem& panel) { panel.Init("Paypal", dollars, "Specoial"); });
    }
}

void RedeemLayer::ShowPage(int page) {
    status = page;
    status_Arr[0]->SetActive(page == 0);
    status_Arr[1]->SetActive(page == 1);
}

void RedeemLayer::Status_1_BtnClick() {
    if (IsPaypal() && UnlockTime(curKey) > engine::DateTime::Now()) {
        cashout::Toast("Time is not up,please wait", 57);
        return;
    }
    redeemNum = TierAmount(curKey);
    GameModel& model = GameModel::GetInstance();
    const RedeemItemInfo* item = (IsPaypal() ? model.PaypalDic() : model.AmzDic()).TryGet(curKey);
    isRedeem = item && item->isRedeem;
    if (isRedeem) {
        ShowStatus_3();
        return;
    }
    if (money < static_cast<float>(redeemNum)) {
        cashout::Toast("No Enough Money", 53);
        return;
    }
    ShowPage(1);
    const auto& language = LanguageManager::GetInstance();
    const int entry = language.languageIndex;
    const auto tierDollars = static_cast<float>(redeemNum);
    if (IsPaypal()) {
        cashout::SetShown(*this, "AmzIcon_2", false);
        cashout::SetText(*this, "PPIcon_Num_2", cashout::PaypalAmount(tierDollars));
    } else {
        cashout::SetShown(*this, "PPIcon_2", false);
        cashout::SetText(*this, "AmzIcon_Num_2", language.MoneyText(tierDollars));
    }
    const GameDataInfo& data = model.GameData();
    haveNum = static_cast<int>(std::trunc(IsPaypal() ? data.ppMoney : data.amzMoney));
    cashout::SetFill(*this, "Bom_Bar_1", static_cast<float>(haveNum) / tierDollars);
    std::string dollarProgress = "$";
    dollarProgress.append(std::to_string(haveNum)).append("/$").append(std::to_string(redeemNum));
    cashout::SetText(*this, "BarHint_1",
                     entry != 0
                         ? language.MoneyText(static_cast<float>(haveNum)) + "/" + language.MoneyText(tierDollars)
                         : dollarProgress);
    cashout::SetFill(*this, "Bom_Bar_2", static_cast<float>(data.videoCount) / 50.0f);
    cashout::SetText(*this, "BarHint_2", std::to_string(data.videoCount) + "/50");
    const std::string amount = language.GeneralMoneyText(tierDollars);
    cashout::SetText(*this, "Bom_Hint_1",
                     entry != 0 ? language.Line(12) + amount + language.Line(13)
                                : "Collect <color=#F6F7C7>" + amount + "</color> gift cards to with draw cash");
    if (haveNum >= redeemNum && data.videoCount >= 50) {
        if (auto* confirm = GetControl<engine::Button>("Confirm_Btn")) confirm->interactable = true;
    }
}

void RedeemLayer::ShowStatus_3() {
    const std::string kind = type;
    const int dollars = redeemNum;
    const std::string key = curKey;
    GameManager::GetInstance().ShowGameObject<SuccessfulRedeem>(
        "SuccessfulRedeem", [kind, dollars, key](SuccessfulRedeem& panel) { panel.Init(kind, dollars, key); });
}

void RedeemLayer::Confirm() {
    GameModel& model = GameModel::GetInstance();
    GameDataInfo& data = model.GameData();
    if (haveNum < redeemNum || data.videoCount < 50) {
        cashout::Toast("Please complete the task first", 55);
        return;
    }
    if (Account().empty()) {
        const std::string kind = type;
        const int dollars = redeemNum;
        GameManager::GetInstance().ShowGameObject<AccountLayer>(
            "AccountLayer", [kind, dollars](AccountLayer& form) { form.Init(kind, dollars); });
        return;
    }
    auto& ladder = IsPaypal() ? model.PaypalDic() : model.AmzDic();
    RedeemItemInfo* item = ladder.TryGet(curKey);
    if (!item) throw engine::Fault("ladder has no entry '" + curKey + "'");
    // A tier is redeemed once: a second press on a page that is still up shows the order instead.
    if (item->isRedeem) {
        ShowPage(0);
        ShowStatus_3();
        return;
    }
    float& balance = IsPaypal() ? data.ppMoney : data.amzMoney;
    if (balance < static_cast<float>(redeemNum)) {
        cashout::Toast("No Enough Money", 53);
        return;
    }
    status = 0;
    balance -= static_cast<float>(redeemNum);
    money = balance;
    model.SaveGameData();
    cashout::orders::StartReview(*item);
    IsPaypal() ? model.SavePaypalData() : model.SaveAmzData();
    cashout::orders::Record(*item, curKey, type, redeemNum);
    info = *model.OrderDic().TryGet(curKey);
    ShowStatus_3();
    AudioManager::GetInstance().PlaySound("redeemSuccess");
    ShowPage(0);
    ShowTopHint(true);
    TagChange();
    Analytics::Send(IsPaypal() ? "PayPal_Redeem" : "Amazon_Redeem",
                    std::to_string(redeemNum) + LanguageManager::GetInstance().countryTag);
}

void RedeemLayer::AccountChange() {
    cashout::SetShown(*this, "Bind_Hint", true);
    cashout::SetText(*this, "Account", Account());
}
