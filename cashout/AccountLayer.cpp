#include "cashout/AccountLayer.h"

#include "cashout/CashoutText.h"
#include "cashout/PanelControls.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "engine/platform/NumberFormat.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"

void AccountLayer::Awake() {
    BasePanel::Awake();
    life.TakeMask(*this);
}

void AccountLayer::Start() {
    life.ScaleIn();
}

void AccountLayer::Init(const std::string& kind, int amount) {
    cashout::SetShown(*this, "IncorrectHint_1", false);
    cashout::SetShown(*this, "IncorrectHint_2", false);
    type = kind;
    const float dollars = static_cast<float>(amount);
    if (kind == "Paypal") {
        cashout::SetShown(*this, "Amz_Icon", false);
        cashout::SetText(*this, "PP_Num", cashout::PaypalAmount(dollars));
    } else {
        cashout::SetShown(*this, "PP_Icon", false);
        cashout::SetText(*this, "Amz_Num", LanguageManager::GetInstance().GeneralMoneyText(dollars));
    }
    form.Bind(*this);
}

void AccountLayer::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    if (name == "Close_Btn") {
        life.Close();
    } else if (name == "Confirm_Btn") {
        if (!form.Accepted()) {
            cashout::Toast("Input error,please re-enter!", 56);
            return;
        }
        GameModel& model = GameModel::GetInstance();
        (type == "Paypal" ? model.GameData().ppAccount : model.GameData().amzAccount) = form.Confirmed();
        model.SaveGameData();
        EventCenter::GetInstance().EventTrigger(ACCOUNT_CHANGE);
        life.Close();
    }
}
