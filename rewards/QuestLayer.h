#pragma once

#include <string>

#include "core/BasePanel.h"
#include "core/PopUpLife.h"
#include "engine/runtime/OrderedDictionary.h"
#include "model/TaskInfo.h"

/// The task list: one row per task not yet claimed, ready rows on top; it slides in from the left and
/// out to the right.
class QuestLayer : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<QuestLayer>(*this); }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(content); }

    void UpdateTaskInfo(engine::OrderedDictionary<std::string, TaskInfo>& tasks);

    engine::GameObject* content = nullptr;
    int index = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnClick(const std::string& name) override;

private:
    PopUpLife life;
    engine::WeakRef<engine::Transform> endPos;
    bool closing = false;
};
