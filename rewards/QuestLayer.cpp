#include "rewards/QuestLayer.h"

#include "core/AudioManager.h"
#include "engine/object/RectTransform.h"
#include "engine/tween/Tween.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "rewards/GameTask.h"
#include "rewards/RewardCommon.h"

void QuestLayer::Awake() {
    BasePanel::Awake();
    life.TakeMask(*this);
    endPos = &RewardCommon::PlaceForSlideIn(*GetTransform());
    RewardCommon::SendStatus("Tasks", "Show");
}

void QuestLayer::Start() {
    UpdateTaskInfo(GameModel::GetInstance().TaskDic());
    RewardCommon::SlideIn(*GetTransform());
}

void QuestLayer::UpdateTaskInfo(engine::OrderedDictionary<std::string, TaskInfo>& tasks) {
    if (!content) throw engine::Fault("the task list has no content");
    const int count = static_cast<int>(tasks.Count());
    index = 0;
    for (int id = 0; id < count; ++id) {
        if (const TaskInfo* task = tasks.TryGet(std::to_string(id)); task && !task->isComplete) ++index;
    }
    if (auto* rect = content->GetRectTransform()) rect->sizeDelta = {954.0f, 166.0f * static_cast<float>(index)};
    for (int id = 0; id < count; ++id) {
        const std::string key = std::to_string(id);
        const TaskInfo* task = tasks.TryGet(key);
        if (!task || task->isComplete) continue;
        GameManager::GetInstance().ShowGameObject<GameTask>(
            "Task", [&key](GameTask& row) { row.Init(key); }, content->GetTransform());
    }
}

void QuestLayer::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    if (name != "Close_Btn" || closing) return;
    closing = true;
    engine::WeakRef<QuestLayer> self = this;
    engine::Tween::Move(GetTransform(), endPos->Position(), 0.3f).OnComplete([self] {
        if (!self) return;
        self->life.GiveMaskBack(0.0f);
        engine::Object::Destroy(self->GetGameObject());
    });
}
