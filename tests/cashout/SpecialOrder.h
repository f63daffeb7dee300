#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"
#include "model/GameModel.h"
#include "model/StoredTime.h"

namespace quintile::test {

/// The special order in review for `left` from `now`, saved, as the cash-out confirm leaves it: step 5,
/// the activity's end a day past, the ladder entry "Specoial" in "UR" and its order record.
inline void PutSpecialOrderInReview(engine::DateTime now, engine::TimeSpan left) {
    GameModel& model = GameModel::GetInstance();
    model.specialData.step = 5;
    model.specialData.endTime = StoredTime::Write(now.AddDays(-1));
    RedeemItemInfo& entry = model.PaypalDic()["Specoial"];
    entry.isRedeem = true;
    entry.status = "UR";
    entry.endTime = StoredTime::Write(now + left);
    model.orderList = {"Specoial"};
    model.OrderDic()["Specoial"] = OrderInfo(StoredTime::Write(now), "Paypal", 1000, "Under Review");
    model.SaveSpecialData();
    model.SavePaypalData();
    model.SaveOrderData();
}

}  // namespace quintile::test
