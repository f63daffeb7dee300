// The cash-out screens as a player meets them, each opened the way the scenes open it, over a dimmed
// menu with the sample records and the special activity at its progress page.
#include <functional>
#include <string>

#include "cashout/AccountLayer.h"
#include "cashout/RedeemLayer.h"
#include "cashout/SuccessfulRedeem.h"
#include "engine/platform/DateTime.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/StoredTime.h"
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/Stage.h"

namespace {

/// The special activity at its progress page, as the menu has it before it opens a cash-out screen.
void ActivityRecords() {
    SpecialEventData& activity = GameModel::GetInstance().specialData;
    activity.step = 3;
    activity.isConfirm = false;
    activity.endTime = StoredTime::Write(engine::DateTime::Now().AddHours(-2));
}

void Page(const std::string& name, std::function<void()> open) {
    gallery::RegisterPage({name, 60, false, {}, [open](const gallery::PageContext&) {
                               gallery::OpenScene("Main", ActivityRecords);
                               open();
                           }});
}

void Redeem(const std::string& kind) {
    GameManager::GetInstance().ShowGameObject<RedeemLayer>("RedeemLayer",
                                                           [kind](RedeemLayer& panel) { panel.Init(kind); });
}

const bool registered = [] {
    Page("Cashout_RedeemPaypal", [] { Redeem("Paypal"); });
    Page("Cashout_RedeemAmazon", [] { Redeem("Amazon"); });
    Page("Cashout_OrderStatus", [] {
        GameManager::GetInstance().ShowGameObject<SuccessfulRedeem>(
            "SuccessfulRedeem", [](SuccessfulRedeem& panel) { panel.Init("Amazon", 300, "AmzBtn_1"); });
    });
    Page("Cashout_OrderQueue", [] {
        GameManager::GetInstance().ShowGameObject<SuccessfulRedeem>(
            "SuccessfulRedeem", [](SuccessfulRedeem& panel) { panel.Init("Amazon", 500, "AmzBtn_2"); });
    });
    Page("Cashout_Account", [] {
        GameManager::GetInstance().ShowGameObject<AccountLayer>("AccountLayer",
                                                                [](AccountLayer& form) { form.Init("Paypal", 500); });
    });
    Page("Cashout_Activity", [] { GameManager::GetInstance().ShowGameObject("SpecoialLayer"); });
    Page("Cashout_Confirm", [] { GameManager::GetInstance().ShowGameObject("CashOutLayer"); });
    Page("Cashout_Records", [] { GameManager::GetInstance().ShowGameObject("OrderRecordLayer"); });
    return true;
}();

}  // namespace
