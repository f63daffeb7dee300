// The cash-out screens as a player meets them, each opened the way the scenes open it, over a dimmed
// menu with the sample records; the activity's own screens with the activity at its progress page.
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

/// A page of a screen opened over the menu; `activity` puts the activity at its progress page first, which
/// makes the menu open the activity pop-up, so only the pages about that pop-up have it.
void Page(const std::string& name, const std::string& shows, bool activity, std::function<void()> open) {
    gallery::RegisterPage({name,
                           60,
                           false,
                           {},
                           [activity, open](const gallery::PageContext&) {
                               gallery::OpenScene("Main", activity ? ActivityRecords : std::function<void()>{});
                               open();
                           },
                           {shows}});
}

void Redeem(const std::string& kind) {
    GameManager::GetInstance().ShowGameObject<RedeemLayer>("RedeemLayer",
                                                           [kind](RedeemLayer& panel) { panel.Init(kind); });
}

void OrderStatus(int amount, const std::string& ladderKey) {
    GameManager::GetInstance().ShowGameObject<SuccessfulRedeem>(
        "SuccessfulRedeem", [amount, ladderKey](SuccessfulRedeem& panel) { panel.Init("Amazon", amount, ladderKey); });
}

const bool registered = [] {
    Page("Cashout_RedeemPaypal", "RedeemLayer", false, [] { Redeem("Paypal"); });
    Page("Cashout_RedeemAmazon", "RedeemLayer", false, [] { Redeem("Amazon"); });
    Page("Cashout_OrderStatus", "SuccessfulRedeem", false, [] { OrderStatus(300, "AmzBtn_1"); });
    Page("Cashout_OrderQueue", "SuccessfulRedeem", false, [] { OrderStatus(500, "AmzBtn_2"); });
    Page("Cashout_Account", "AccountLayer", false, [] {
        GameManager::GetInstance().ShowGameObject<AccountLayer>("AccountLayer",
                                                                [](AccountLayer& form) { form.Init("Paypal", 500); });
    });
    // The menu opens the activity on the progress page itself.
    Page("Cashout_Activity", "SpecoialLayer", true,
         [] { GameManager::GetInstance().ShowGameObjectUnlessPresent("SpecoialLayer"); });
    Page("Cashout_Confirm", "CashOutLayer", true, [] { GameManager::GetInstance().ShowGameObject("CashOutLayer"); });
    Page("Cashout_Records", "OrderRecordLayer", false,
         [] { GameManager::GetInstance().ShowGameObject("OrderRecordLayer"); });
    return true;
}();

}  // namespace
