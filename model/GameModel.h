#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/BaseManager.h"
#include "engine/runtime/OrderedDictionary.h"
#include "model/AccountInfo.h"
#include "model/ElementData.h"
#include "model/GameDataInfo.h"
#include "model/Game_R_C.h"
#include "model/ItemInfo.h"
#include "model/OrderInfo.h"
#include "model/RedeemItemInfo.h"
#include "model/SpecialAwardsData.h"
#include "model/SpecialEventData.h"
#include "model/SpinInfo.h"
#include "model/TaskInfo.h"
#include "model/UMEvent.h"

/// Owner of every saved record, one file each. `Init` loads them once and seeds what a fresh install
/// lacks; the record objects then stay the same for the run. Screens change their fields and call the
/// record's save operation, which rewrites the whole file and, for most records, raises the record's
/// update event with the live record as payload (listeners run before the save returns).
class GameModel : public BaseManager<GameModel> {
public:
    /// Loads the thirteen files and seeds the tools, tasks, both ladders and the ticker names; only the
    /// first call does anything.
    void Init();

    /// Also sends the lowest unsent balance milestone of each kind.
    void SaveGameData();
    /// Writes the game record's file without its update event: a payout is on disk while its counter still
    /// shows the old balance.
    void WriteGameData();
    void SaveSpinData();
    void SaveItemData();
    void SaveUMEvent();
    void SaveTaskData();
    void SaveAmzData();
    void SavePaypalData();
    void SaveShopData();
    void SaveOrderData();
    void SaveElementList();
    void SaveSpecialData();
    void SaveAwardsData();

    // Raise a record's update event without writing.
    void UpdateGameInfo();
    void UpdateSpinInfo();
    void UpdateItemInfo();
    void UpdateTaskInfo();
    void UpdateAmzRedeemInfo();
    void UpdatePPRedeemInfo();
    void UpdateOrderInfo();

    GameDataInfo& GameData() { return gameData; }
    engine::OrderedDictionary<std::string, RedeemItemInfo>& PaypalDic() { return paypalDic; }
    engine::OrderedDictionary<std::string, ItemInfo>& ItemDic() { return itemDic; }
    engine::OrderedDictionary<std::string, RedeemItemInfo>& AmzDic() { return amzDic; }
    engine::OrderedDictionary<std::string, RedeemItemInfo>& ShopDic() { return shopDic; }
    engine::OrderedDictionary<std::string, OrderInfo>& OrderDic() { return orderDic; }
    engine::OrderedDictionary<std::string, TaskInfo>& TaskDic() { return taskDic; }
    int Row() const { return gameRC.row; }
    int Col() const { return gameRC.col; }

private:
    bool isInit = false;
    GameDataInfo gameData;
    engine::OrderedDictionary<std::string, RedeemItemInfo> paypalDic;
    engine::OrderedDictionary<std::string, ItemInfo> itemDic;
    engine::OrderedDictionary<std::string, RedeemItemInfo> amzDic;
    engine::OrderedDictionary<std::string, RedeemItemInfo> shopDic;
    engine::OrderedDictionary<std::string, OrderInfo> orderDic;

public:
    /// Keys of `OrderDic`, oldest first; the ordering screens append and trim it to 10.
    std::vector<std::string> orderList;
    engine::OrderedDictionary<std::string, AccountInfo> accountDic;
    std::vector<std::string> keyList;

private:
    engine::OrderedDictionary<std::string, TaskInfo> taskDic;

public:
    SpinInfo spinInfo;
    UMEvent umEvent;
    /// Names that the withdrawal ticker shows.
    std::vector<std::string> emailList;
    /// The saved board: empty, or one cell each.
    std::vector<ElementData> elementList;

private:
    Game_R_C gameRC;

public:
    SpecialEventData specialData;
    SpecialAwardsData awardsData;
    /// Gift-box card picks paid with a video since the app started; not saved.
    int openBoxNum = 0;

private:
    struct Milestone {
        int threshold;
        bool UMEvent::*flag;
    };
    /// Sends the first milestone that `balance` reached and that was not sent yet, after saving its flag.
    void SendMilestone(float balance, std::span<const Milestone> milestones, const std::string& eventName);
    void SeedTasks();
    void SeedEmailList();
};
