/*
 * Shows the sign-in cells, opens the claim button when the day allows it and pays the current cell
 * after a video. `dailyIndex` in the game data is both the number of cells claimed this week and
 * the cell to claim next: `Init` draws the masks and frame from it and `OnComplete` advances it.
 * Both ask `ClaimOpen`, which compares the moment the pop-up opened with the saved claim.
 */
#include "rewards/DailyLayer.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "model/StoredTime.h"
#include "rewards/GetAnimation.h"
#include "rewards/RewardCommon.h"
#include "sdk/SDKTool.h"

void DailyLayer::Awake() {
    BasePanel::Awake();
    life.TakeMask(*this);
    // Read once for both the check and the saved claim, so a pop-up left open past midnight still
    // claims the day it opened on.
    openedOn = engine::DateTime::Now();
    today = openedOn.Day();
    days = RequireChild("Days").GetGameObject();
    SDKTool::GetInstance().PpRewardPageImpression();
    const LanguageManager& language = LanguageManager::GetInstance();
    const bool english = language.ShowsEnglish();
    for (int i = 0; i < CellCount(); ++i) {
        const int amount = rewards.at(static_cast<std::size_t>(i));
        CellPart(i, "Num").GetComponent<engine::Text>()->text = language.MoneyText(static_cast<float>(amount));
        if (!english) {
            CellPart(i, "Top_Text").GetComponent<engine::Text>()->text =
                LanguageManager::GetInstance().Line(40) + std::to_string(i + 1);
        }
    }
    Init();
}

// The smaller of the two counts keeps a cell index valid in both lists: 7 rewards and 6 child
// cells give 6.
int DailyLayer::CellCount() const {
    return std::min(days->GetTransform()->ChildCount(), static_cast<int>(rewards.size()));
}

engine::GameObject& DailyLayer::CellPart(int cell, std::string_view part) const {
    return *RequireChild(*days->GetTransform()->GetChild(cell), part).GetGameObject();
}

void DailyLayer::Init() {
    GameDataInfo& data = GameModel::GetInstance().GameData();
    const bool newDay = ClaimOpen();
    // A finished week starts again at the first cell on the next day it can be claimed.
    if (newDay && data.dailyIndex >= CellCount()) data.dailyIndex = 0;
    if (newDay) {
        if (auto* claim = GetControl<engine::Button>("Get_Btn")) claim->interactable = true;
    }
    // With index 3, cells 0 to 2 are masked and cell 3 is framed. A finished week of 7 cells, seen
    // again on its last day, has index 7, so all are masked and none is framed.
    for (int i = 0; i < CellCount(); ++i) {
        if (i < data.dailyIndex) CellPart(i, "Mask").SetActive(true);
        if (i == data.dailyIndex) CellPart(i, "Frame").SetActive(true);
    }
    life.ScaleIn();
}

bool DailyLayer::ClaimOpen() const {
    const GameDataInfo& data = GameModel::GetInstance().GameData();
    // A record from before the claim's date was kept knows only the day of the month.
    if (data.dailyDate.empty()) return today != data.dailyDay;
    const engine::DateTime last = StoredTime::Read(data.dailyDate);
    const auto calendarDay = [](engine::DateTime time) {
        return engine::DateTime(time.Year(), time.Month(), time.Day());
    };
    // Without the time of day, a claim at 23:50 on 31 May opens again at 00:05 on 1 June; a clock
    // set back before the last claim opens nothing.
    return calendarDay(openedOn) > calendarDay(last);
}

void DailyLayer::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    if (name == "Close_Btn") {
        life.Close();
    } else if (name == "Get_Btn") {
        engine::WeakRef<DailyLayer> self = this;
        SDKTool::GetInstance().OfferVideo(
            "Daily",
            [self] {
                if (self) self->OnComplete();
            },
            "Video is loading,Please wait");
    }
}

void DailyLayer::OnComplete() {
    GameDataInfo& data = GameModel::GetInstance().GameData();
    // The claim's date is its mark: a replayed reward finds the day claimed.
    if (!ClaimOpen() || data.dailyIndex < 0 || data.dailyIndex >= CellCount()) return;
    AudioManager::GetInstance().PlaySound("register");
    // The frame, mask and reward below use the old index, so it is raised only after them.
    CellPart(data.dailyIndex, "Frame").SetActive(false);
    CellPart(data.dailyIndex, "Mask").SetActive(true);
    data.dailyDay = today;
    data.dailyDate = StoredTime::Write(openedOn);
    // The balance before the reward, in display units, is what the animation gets as its start, so
    // it is read before the money is added.
    oldNum = LanguageManager::GetInstance().DisplayAmount(data.ppMoney);
    data.ppMoney += static_cast<float>(rewards.at(static_cast<std::size_t>(data.dailyIndex)));
    data.dailyIndex += 1;
    if (auto* claim = GetControl<engine::Button>("Get_Btn")) claim->interactable = false;
    const float start = oldNum;
    GameManager::GetInstance().ShowGameObject<GetAnimation>(
        "GetAnimation", [start](GetAnimation& fly) { fly.Init("Paypal", start, nullptr); });
}
