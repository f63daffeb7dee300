/*
 * Loads the saved records through JsonMgr, fills empty ones with starting content and writes each
 * back on request. Several save methods then pass the live record by reference through
 * EventCenter, so listeners see, and can change, the very object the model holds. Init has to run
 * before any save, because a save writes what is in memory and would replace stored data with
 * defaults. Saving the game record also checks the balance milestones, whose sent flags live in a
 * record of their own.
 */
#include "model/GameModel.h"

#include <array>
#include <string_view>

#include "core/AssetBundleMgr.h"
#include "core/EventCenter.h"
#include "core/JsonMgr.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/Debug.h"
#include "model/Analytics.h"
#include "model/LanguageManager.h"

void GameModel::Init() {
    if (isInit) return;
    // Set before loading, so a call to Init from a listener that runs during the seeding below
    // returns at once.
    isInit = true;
    JsonMgr& files = JsonMgr::GetInstance();

    gameData = files.LoadData<GameDataInfo>("GameData", Mapper);
    spinInfo = files.LoadData<SpinInfo>("SpinData", Mapper);

    itemDic = files.LoadData<engine::OrderedDictionary<std::string, ItemInfo>>("ItemData", Mapper);
    if (!itemDic.ContainsKey("1")) {
        // The game always writes all three tools; a file missing some only gets the missing ones.
        for (int id = 1; id <= 3; ++id) {
            if (!itemDic.ContainsKey(std::to_string(id))) itemDic.Add(std::to_string(id), ItemInfo(id, 3));
        }
        // This save raises the item event while the records below are still unloaded, so an item
        // listener must not rely on them during Init.
        SaveItemData();
    }

    umEvent = files.LoadData<UMEvent>("UMEvent", Mapper);

    taskDic = files.LoadData<engine::OrderedDictionary<std::string, TaskInfo>>("TaskData", Mapper);
    // Seeded tasks stay in memory until the next SaveTaskData. If none comes, the next launch
    // finds the record empty and seeds the same tasks again; the two ladders below work the same
    // way.
    if (taskDic.Empty()) SeedTasks();

    amzDic = files.LoadData<engine::OrderedDictionary<std::string, RedeemItemInfo>>("AmzData", Mapper);
    if (amzDic.Empty()) {
        amzDic.Add("AmzBtn_1", RedeemItemInfo(0, "Amazon", 300, 0));
        amzDic.Add("AmzBtn_2", RedeemItemInfo(1, "Amazon", 500, 0));
        amzDic.Add("AmzBtn_3", RedeemItemInfo(2, "Amazon", 1000, 0));
    }

    paypalDic = files.LoadData<engine::OrderedDictionary<std::string, RedeemItemInfo>>("PaypalData", Mapper);
    if (paypalDic.Empty()) {
        paypalDic.Add("PPBtn_1", RedeemItemInfo(0, "Paypal", 300, 0));
        paypalDic.Add("PPBtn_2", RedeemItemInfo(1, "Paypal", 500, 0));
        paypalDic.Add("PPBtn_3", RedeemItemInfo(2, "Paypal", 1000, 0));
        paypalDic.Add("Specoial", RedeemItemInfo(3, "Paypal", 1000, 0));
    }

    shopDic = files.LoadData<engine::OrderedDictionary<std::string, RedeemItemInfo>>("ShopData", Mapper);

    orderDic = files.LoadData<engine::OrderedDictionary<std::string, OrderInfo>>("OrderData", Mapper);
    // The order list is not saved but rebuilt from the dictionary's keys. It is appended to
    // without clearing, which is right only because Init loads once.
    for (const auto& [key, order] : orderDic) orderList.push_back(key);

    emailList = files.LoadData<std::vector<std::string>>("EmailAddress", Mapper);
    if (emailList.empty()) SeedEmailList();

    elementList = files.LoadData<std::vector<ElementData>>("Element_List", Mapper);
    specialData = files.LoadData<SpecialEventData>("SpecialData", Mapper);
    awardsData = files.LoadData<SpecialAwardsData>("AwardsData", Mapper);
}

// A row's position becomes both the task's id and its key: the fifth row, {200, 1, 1, 3}, is
// stored under "4" with target 200, kind 1, reward type 1 and reward 3. New rows belong at the
// end, since inserting one shifts the ids after it. Installs that already have tasks don't get new
// rows, because seeding runs on an empty record.
void GameModel::SeedTasks() {
    struct Seed {
        int target, kind, rewardType, reward;
    };
    constexpr std::array<Seed, 14> seeds{{
        {1500, 0, 0, 3000},
        {8000, 0, 0, 5000},
        {15000, 0, 1, 5},
        {50000, 0, 1, 8},
        {200, 1, 1, 3},
        {1000, 1, 1, 5},
        {3000, 1, 1, 10},
        {6000, 1, 1, 15},
        {15000, 1, 1, 20},
        {20, 2, 1, 5},
        {50, 2, 1, 8},
        {100, 2, 1, 10},
        {300, 2, 1, 50},
        {7, 3, 1, 5},
    }};
    for (std::size_t id = 0; id < seeds.size(); ++id) {
        const Seed& seed = seeds[id];
        const int taskId = static_cast<int>(id);
        taskDic.Add(std::to_string(taskId), TaskInfo(taskId, seed.target, seed.kind, seed.rewardType, seed.reward));
    }
}

void GameModel::SeedEmailList() {
    engine::AssetBundle* config = AssetBundleMgr::GetInstance().GetAssetBundle("config");
    const engine::TextAsset* names = config ? config->Find<engine::TextAsset>("Email") : nullptr;
    if (!names) {
        // The ticker then has no names; the next launch tries again.
        engine::Debug::LogError("text asset 'Email' is missing from bundle 'config'");
        return;
    }
    // The separator is the full-width comma, which takes several bytes in UTF-8, so the loop steps
    // over its whole size rather than one character.
    constexpr std::string_view separator = "，";
    std::string_view rest = names->Text();
    for (;;) {
        const std::size_t end = rest.find(separator);
        // On the last name `end` is npos and substr takes the whole rest. "A，B" gives "A" and then
        // "B"; a trailing separator adds an empty name, and an empty text gives one empty name.
        emailList.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + separator.size());
    }
    JsonMgr::GetInstance().SaveData(emailList, "EmailAddress", Mapper);
}

// The file is written first, then listeners run, and the milestones come last, so they are judged
// on the balances as the listeners left them. At most one milestone per kind goes out in a save.
void GameModel::SaveGameData() {
    WriteGameData();
    UpdateGameInfo();
    // Thresholds must rise from row to row, because SendMilestone takes the first match as the
    // lowest one.
    static constexpr std::array<Milestone, 4> amazon{{
        {300, &UMEvent::amz300},
        {400, &UMEvent::amz400},
        {480, &UMEvent::amz480},
        {500, &UMEvent::amz500},
    }};
    static constexpr std::array<Milestone, 4> paypal{{
        {500, &UMEvent::pp500},
        {800, &UMEvent::pp800},
        {950, &UMEvent::pp950},
        {1000, &UMEvent::pp1000},
    }};
    SendMilestone(gameData.amzMoney, amazon, "Amazon_Numer");
    SendMilestone(gameData.ppMoney, paypal, "PayPal_Numer");
}

void GameModel::WriteGameData() {
    JsonMgr::GetInstance().SaveData(gameData, "GameData", Mapper);
}

// With a balance of 450 and nothing sent, the first call sends 300 and the next sends 400; a third
// sends nothing, as 480 is not reached. A balance that jumps past several thresholds therefore
// needs as many saves to report them. A threshold counts as reached when the balance equals it,
// and a sent flag is never cleared here, so a balance that falls and rises again doesn't repeat
// the event.
void GameModel::SendMilestone(float balance, std::span<const Milestone> milestones, const std::string& eventName) {
    for (const Milestone& milestone : milestones) {
        if (balance < static_cast<float>(milestone.threshold) || umEvent.*milestone.flag) continue;
        // The flag is saved before sending: a milestone that the analytics gate drops stays sent.
        umEvent.*milestone.flag = true;
        SaveUMEvent();
        Analytics::Send(eventName, std::to_string(milestone.threshold) + LanguageManager::GetInstance().countryTag);
        return;
    }
}

// The file is written before the event is raised, so a listener already finds the new state on
// disk. The other saves that raise an event keep this order.
void GameModel::SaveSpinData() {
    JsonMgr::GetInstance().SaveData(spinInfo, "SpinData", Mapper);
    UpdateSpinInfo();
}

void GameModel::SaveItemData() {
    JsonMgr::GetInstance().SaveData(itemDic, "ItemData", Mapper);
    UpdateItemInfo();
}

void GameModel::SaveUMEvent() {
    JsonMgr::GetInstance().SaveData(umEvent, "UMEvent", Mapper);
}

void GameModel::SaveTaskData() {
    JsonMgr::GetInstance().SaveData(taskDic, "TaskData", Mapper);
    UpdateTaskInfo();
}

void GameModel::SaveAmzData() {
    JsonMgr::GetInstance().SaveData(amzDic, "AmzData", Mapper);
    UpdateAmzRedeemInfo();
}

void GameModel::SavePaypalData() {
    JsonMgr::GetInstance().SaveData(paypalDic, "PaypalData", Mapper);
    UpdatePPRedeemInfo();
}

// Raises no event, unlike the saves of the other two ladders, so an open shop screen has to
// refresh itself.
void GameModel::SaveShopData() {
    JsonMgr::GetInstance().SaveData(shopDic, "ShopData", Mapper);
}

void GameModel::SaveOrderData() {
    JsonMgr::GetInstance().SaveData(orderDic, "OrderData", Mapper);
}

void GameModel::SaveElementList() {
    JsonMgr::GetInstance().SaveData(elementList, "Element_List", Mapper);
}

// Raises its event directly, as this record has no separate update method; listeners cannot be
// notified without a write.
void GameModel::SaveSpecialData() {
    JsonMgr::GetInstance().SaveData(specialData, "SpecialData", Mapper);
    EventCenter::GetInstance().EventTrigger<SpecialEventData&>(UPDATE_SPECIAL_DATA, specialData);
}

void GameModel::SaveAwardsData() {
    JsonMgr::GetInstance().SaveData(awardsData, "AwardsData", Mapper);
    EventCenter::GetInstance().EventTrigger<SpecialAwardsData&>(UPDATE_AWARDS_DATA, awardsData);
}

void GameModel::UpdateGameInfo() {
    EventCenter::GetInstance().EventTrigger<GameDataInfo&>(UPDATE_GAMEDATA, gameData);
}

void GameModel::UpdateSpinInfo() {
    EventCenter::GetInstance().EventTrigger<SpinInfo&>(UPDATE_SPIN, spinInfo);
}

void GameModel::UpdateItemInfo() {
    EventCenter::GetInstance().EventTrigger<engine::OrderedDictionary<std::string, ItemInfo>&>(UPDATE_ITEM, itemDic);
}

void GameModel::UpdateTaskInfo() {
    EventCenter::GetInstance().EventTrigger<engine::OrderedDictionary<std::string, TaskInfo>&>(UPDATE_TASK, taskDic);
}

void GameModel::UpdateAmzRedeemInfo() {
    EventCenter::GetInstance().EventTrigger<engine::OrderedDictionary<std::string, RedeemItemInfo>&>(UPDATE_REDEEM_AMZ,
                                                                                                     amzDic);
}

void GameModel::UpdatePPRedeemInfo() {
    EventCenter::GetInstance().EventTrigger<engine::OrderedDictionary<std::string, RedeemItemInfo>&>(UPDATE_REDEEM_PP,
                                                                                                     paypalDic);
}

// SaveOrderData doesn't raise this event, so code that changes orders must call this as well if
// listeners should hear of it.
void GameModel::UpdateOrderInfo() {
    EventCenter::GetInstance().EventTrigger<engine::OrderedDictionary<std::string, OrderInfo>&>(UPDATE_ORDER, orderDic);
}
