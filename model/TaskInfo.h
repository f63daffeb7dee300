#pragma once

/// One task's definition and progress (values of "TaskData", keyed by the task id as text).
/// `kind`: 0 score today, 1 tiles removed, 2 removals in chains of at least `combo`, 3 highest level.
/// `rewardType`: 0 gold, 1 PayPal dollars.
struct TaskInfo {
    int id = 0;
    int target = 0;
    int kind = 0;
    int rewardType = 0;
    int reward = 0;
    bool isComplete = false;
    int combo = 0;

    TaskInfo() = default;
    /// Task 9 counts chains of 3, every other task chains of 5.
    TaskInfo(int taskId, int amount, int taskKind, int typeOfReward, int rewardAmount)
        : id(taskId),
          target(amount),
          kind(taskKind),
          rewardType(typeOfReward),
          reward(rewardAmount),
          combo(taskId == 9 ? 3 : 5) {}

    bool operator==(const TaskInfo&) const = default;

    template <class Fields>
    void MapFields(Fields& fields) {
        fields("id", id);
        fields("target", target);
        fields("kind", kind);
        fields("rewardType", rewardType);
        fields("reward", reward);
        fields("isComplete", isComplete);
        fields("combo", combo);
    }
};
