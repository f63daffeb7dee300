#include "cashout/OrderBook.h"

#include <algorithm>

#include "cashout/CashoutText.h"
#include "engine/runtime/Random.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/StoredTime.h"

namespace cashout::orders {

namespace {

void SetOrderStatus(const std::string& key, const std::string& text) {
    GameModel& model = GameModel::GetInstance();
    OrderInfo* order = model.OrderDic().TryGet(key);
    if (!order) return;
    order->status = text;
    model.SaveOrderData();
}

}  // namespace

void StartReview(RedeemItemInfo& entry) {
    const engine::DateTime now = engine::DateTime::Now();
    entry.videoMark = GameModel::GetInstance().GameData().videoCount;
    entry.isRedeem = true;
    entry.status = "UR";
    entry.startTime = StoredTime::Write(now);
    entry.endTime = StoredTime::Write(now.AddDays(1));
}

void Record(const RedeemItemInfo& entry, const std::string& key, const std::string& kind, int dollars) {
    GameModel& model = GameModel::GetInstance();
    // Amazon orders read "Under Review" in every language.
    const std::string status =
        kind == "Paypal" ? LanguageManager::GetInstance().Text("Under Review", 59) : "Under Review";
    auto& book = model.OrderDic();
    auto& keys = model.orderList;
    if (book.TryGet(key)) {
        book.Remove(key);
        keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
    }
    while (!keys.empty() && static_cast<int>(book.Count()) >= limit) {
        book.Remove(keys.front());
        keys.erase(keys.begin());
    }
    keys.push_back(key);
    book.Add(key, OrderInfo(entry.startTime, kind, dollars, status));
    model.SaveOrderData();
}

engine::DateTime MoveToInProgress(RedeemItemInfo& entry, const std::string& key) {
    const engine::DateTime end = engine::DateTime::Now().AddDays(4);
    entry.status = "IP";
    entry.endTime = StoredTime::Write(end);
    SetOrderStatus(key, LanguageManager::GetInstance().Text("In Progress", 60));
    return end;
}

engine::DateTime LeavePayment(RedeemItemInfo& entry, const std::string& key, int draw) {
    const engine::DateTime end = engine::DateTime::Now().AddDays(7);
    entry.endTime = StoredTime::Write(end);
    if (draw <= 15) {
        entry.status = "IP_F";
    } else if (draw <= 99) {
        entry.queueNum = engine::Random::Range(5200, 6300);
        entry.status = "IP_W";
    } else {
        entry.status = "PS";
        SetOrderStatus(key, LanguageManager::GetInstance().Text("Payment Successful", 61));
    }
    return end;
}

bool ReturnsToPayment(const std::string& status) {
    return status == "UR" || status == "IP_F" || status == "IP_W";
}

}  // namespace cashout::orders
