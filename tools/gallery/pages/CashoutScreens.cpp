// The cash-out screens as a player meets them, each opened the way the scenes open it, over a dimmed
// menu with sample balances, an order in each stage kind and the special activity at its progress page.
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

/// Sample balances, an order in each stage kind and the special activity at its progress page, with the
/// remote switch on, as the menu has them before it opens a cash-out screen.
void SampleRecords() {
    GameManager::GetInstance().switchState = 1;
    GameModel& model = GameModel::GetInstance();
    const engine::DateTime now = engine::DateTime::Now();
    GameDataInfo& data = model.GameData();
    data.ppMoney = 1234.5f;
    data.amzMoney = 640.0f;
    data.videoCount = 42;
    data.ppAccount = "player@mail.com";
    data.redeemTime = StoredTime::Write(now.AddHours(30));
    const char* stages[] = {"UR", "IP", "IP_W"};
    for (int tier = 1; tier <= 3; ++tier) {
        RedeemItemInfo& entry = model.AmzDic()["AmzBtn_" + std::to_string(tier)];
        if (tier == 3) break;
        entry.isRedeem = true;
        entry.status = stages[tier - 1];
        entry.queueNum = 5480;
        entry.endTime = StoredTime::Write(now.AddHours(20));
        entry.startTime = StoredTime::Write(now.AddDays(-tier));
        model.orderList.push_back("AmzBtn_" + std::to_string(tier));
        model.OrderDic()["AmzBtn_" + std::to_string(tier)] =
            OrderInfo(entry.startTime, "Amazon", tier == 1 ? 300 : 500, tier == 1 ? "Under Review" : "In Progress");
    }
    model.specialData.step = 3;
    model.specialData.endTime = StoredTime::Write(now.AddHours(-2));
    // Today's daily offer is taken already: the menu would otherwise open it over the screen shown.
    data.cashOutDay = now.Day();
}

void Page(const std::string& name, std::function<void()> open) {
    gallery::RegisterPage({name, 60, false, {}, [open](const gallery::PageContext&) {
                               gallery::OpenScene("Main", SampleRecords);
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
