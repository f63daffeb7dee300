#pragma once

#include "core/BasePanel.h"
#include "engine/runtime/Routine.h"

/// The revive offer when the hearts are gone: a notice for 1 s, then 10 s to watch a video for five
/// hearts; giving up or running out of time ends the board and leaves for the main menu.
class ReviveLayer : public BasePanel {
public:
    static constexpr int countdownSeconds = 10;
    static constexpr int revivedHearts = 5;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ReviveLayer>(*this); }

    engine::WeakRef<engine::GameObject> mask;
    int leftTime = countdownSeconds;
    engine::RoutineId cdRoutine{};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnClick(const std::string& name) override;
    void OnDestroy() override;

private:
    void ShowRevive();
    engine::Routine CountDown();
    void Revive();
    void GiveUp();
    engine::Transform& Offer() const;
    bool closing = false;
};
