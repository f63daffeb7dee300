/*
 * Presents one task with its goal, progress and reward, and pays it out after a video. The task is
 * found by the key that `Init` stores, so `Init` must run first, and changes go straight into the
 * model's task dictionary. `OnComplete` either raises a level task to its next target or closes
 * the task, then pays, saves and checks whether another task still waits to be claimed.
 */
#include "rewards/GameTask.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "rewards/GetAnimation.h"
#include "rewards/RewardCommon.h"
#include "sdk/SDKTool.h"

namespace {

// A level task claimed at a target below this comes back 2 levels higher; from 19 on a claim
// completes it.
constexpr int lastLevelTarget = 19;

void SetText(const BasePanel& panel, std::string_view name, const std::string& text) {
    if (auto* label = panel.GetControl<engine::Text>(name)) label->text = text;
}

void SetShown(const BasePanel& panel, std::string_view name, bool shown) {
    if (auto* image = panel.GetControl<engine::Image>(name)) image->GetGameObject()->SetActive(shown);
}

}  // namespace

int GameTask::Progress(const TaskInfo& task) {
    const GameDataInfo& data = GameModel::GetInstance().GameData();
    switch (task.kind) {
        case 0:
            return data.todayScore;
        case 1:
            return data.blockNum;
        case 2:
            // Must agree with the `combo` that `TaskInfo` sets: 3 for task 9, 5 for the others.
            return task.id == 9 ? data.combo3Num : data.combo5Num;
        default:
            return data.maxLv;
    }
}

// Looked up anew on each call; the reference leads into the model's dictionary, so writing through
// it changes the record that gets saved.
TaskInfo& GameTask::Info() const {
    return GameModel::GetInstance().TaskDic().At(infoKey);
}

void GameTask::Init(const std::string& key) {
    infoKey = key;
    const TaskInfo& task = Info();
    ShowGoal();
    ShowProgress();
    const bool gold = task.kind == 0 && task.rewardType == 0;
    const auto entry = static_cast<std::size_t>(LanguageManager::GetInstance().languageIndex);
    for (const char* name : {"GiftType", "MGiftType"}) {
        auto* picture = GetControl<engine::Image>(name);
        if (!picture) continue;
        // An entry past the end of `ppIcons` leaves the picture as it was.
        if (gold) {
            picture->sprite = goldIcon;
        } else if (entry < ppIcons.size()) {
            picture->sprite = ppIcons[entry];
        }
    }
    // Completion is tested first, so a finished task is not offered again even though its target
    // is reached.
    if (task.isComplete) {
        SetShown(*this, "MaskBtn", false);
    } else if (IsReady(task)) {
        ShowReady();
    }
    SetText(*this, "Num", std::to_string(task.reward));
    SetText(*this, "MNum", std::to_string(task.reward));
}

void GameTask::ShowGoal() {
    const TaskInfo& task = Info();
    const std::string target = std::to_string(task.target);
    const LanguageManager& language = LanguageManager::GetInstance();
    const bool english = language.ShowsEnglish();
    const auto Line = [&language](int line) { return language.Line(line); };
    std::string goal;
    switch (task.kind) {
        case 0:
            goal =
                english ? "Need get <color=#F0E1BA>" + target + "</color> score today" : Line(45) + target + Line(46);
            break;
        case 1:
            goal = english ? "destroy <color=#F0E1BA>" + target + "</color> blocks" : Line(47) + target + Line(48);
            break;
        case 2: {
            const std::string combo = std::to_string(task.combo);
            goal = english ? "need Elimination <color=#F0E1BA>" + target + "</color> count " + combo + " combos"
                           : Line(49) + target + Line(50) + combo + Line(51);
            break;
        }
        default:
            goal = (english ? std::string("reach level <color=#F0E1BA>") : Line(52)) + target + "</color>";
            break;
    }
    SetText(*this, "Hint", goal);
}

void GameTask::ShowProgress() {
    const TaskInfo& task = Info();
    const int progress = Progress(task);
    // Kinds outside 0 to 2 read the highest level, as in `Progress`, and show it uncapped: level
    // 12 of 9 reads "12/9", while 130 of 100 tiles reads "100/100".
    const bool levelTask = task.kind < 0 || task.kind > 2;
    const int shown = levelTask ? progress : std::min(progress, task.target);
    SetText(*this, "Pro", std::to_string(shown) + "/" + std::to_string(task.target));
}

void GameTask::ShowReady() {
    SetShown(*this, "MaskBtn", false);
    SetShown(*this, "Mask", false);
    if (auto* claim = GetControl<engine::Button>("Btn")) claim->interactable = true;
    GetTransform()->SetAsFirstSibling();
}

void GameTask::SetCover(bool covered) {
    SetShown(*this, "Mask", covered);
    if (auto* claim = GetControl<engine::Button>("Btn")) claim->interactable = !covered;
}

void GameTask::OnClick(const std::string& /*name*/) {
    engine::WeakRef<GameTask> self = this;
    // The target at the press is carried along because a claim can raise it: a second callback for
    // target 9 finds 11 and pays nothing.
    const int target = Info().target;
    SDKTool::GetInstance().OfferVideo("Task", [self, target] {
        if (self) self->OnComplete(target);
    });
}

void GameTask::OnComplete(int claimedTarget) {
    GameModel& model = GameModel::GetInstance();
    GameDataInfo& data = model.GameData();
    TaskInfo& task = Info();
    // A claim is of the task at the target it was pressed at: a replayed reward finds it closed or renewed.
    if (task.target != claimedTarget || !IsReady(task)) return;
    if (task.kind == 3 && task.target < lastLevelTarget) {
        SetShown(*this, "MaskBtn", true);
        SetCover(true);
        task.target += 2;
        task.reward += 2;
        ShowGoal();
        SetText(*this, "Pro", std::to_string(data.maxLv) + "/" + std::to_string(task.target));
        // The level may already be past the new target: with level 12, a claim at 9 sets 11 and
        // the task is ready again at once.
        if (data.maxLv >= task.target) ShowReady();
    } else {
        GetTransform()->SetAsLastSibling();
        SetCover(true);
        task.isComplete = true;
    }
    const int reward = task.reward;
    // Both branches note the balance before adding the reward, as the animation is given the old
    // value to start from.
    if (task.rewardType != 0) {
        floatNum = LanguageManager::GetInstance().DisplayAmount(data.ppMoney);
        data.ppMoney += static_cast<float>(reward);
        AudioManager::GetInstance().PlaySound("getMoney");
        const float start = floatNum;
        GameManager::GetInstance().ShowGameObject<GetAnimation>(
            "GetAnimation", [start](GetAnimation& fly) { fly.Init("Paypal", start, nullptr); });
    } else {
        intNum = data.gold;
        data.gold += reward;
        AudioManager::GetInstance().PlaySound("getCoin");
        const int start = intNum;
        GameManager::GetInstance().ShowGameObject<GetAnimation>(
            "GetAnimation", [start](GetAnimation& fly) { fly.Init("Gold", start, nullptr); });
    }
    model.SaveTaskData();
    TaskListener(model.TaskDic());
    RewardCommon::SendStatus("Tasks", "Get");
}

// Triggers `TASK_LITENER` only when no task it finds is ready. Ids are looked up as text from "0"
// to the count less one, so they must run without gaps: with 10 tasks, one keyed "12" would not be
// looked at.
void GameTask::TaskListener(engine::OrderedDictionary<std::string, TaskInfo>& tasks) {
    const int count = static_cast<int>(tasks.Count());
    for (int id = 0; id < count; ++id) {
        const TaskInfo* task = tasks.TryGet(std::to_string(id));
        if (task && IsReady(*task)) return;
    }
    EventCenter::GetInstance().EventTrigger(TASK_LITENER);
}
