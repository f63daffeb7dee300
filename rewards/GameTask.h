#pragma once

#include <string>
#include <vector>

#include "core/BasePanel.h"
#include "engine/runtime/OrderedDictionary.h"
#include "model/TaskInfo.h"

namespace engine {
class Sprite;
}

/// One row of the task list. Claiming a ready task costs a video; the level task renews two levels
/// higher until its target reaches 19, every other task closes.
class GameTask : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GameTask>(*this); }

    /// Shows the stored task under `key` of the task record; the row changes that record.
    void Init(const std::string& key);
    /// The task's progress counter.
    static int Progress(const TaskInfo& task);
    static bool IsReady(const TaskInfo& task) { return !task.isComplete && Progress(task) >= task.target; }
    /// Raises the task light's event when no task of `tasks` is ready.
    static void TaskListener(engine::OrderedDictionary<std::string, TaskInfo>& tasks);

    std::vector<const engine::Sprite*> ppIcons;
    const engine::Sprite* goldIcon = nullptr;
    int intNum = 0;
    float floatNum = 0.0f;

protected:
    void OnClick(const std::string& name) override;

private:
    TaskInfo& Info() const;
    /// The claim's payout, for the task still at the target the row was pressed at.
    void OnComplete(int claimedTarget);
    void ShowGoal();
    void ShowProgress();
    void ShowReady();
    void SetCover(bool covered);

    std::string infoKey;
};
