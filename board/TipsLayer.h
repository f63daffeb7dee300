#pragma once

#include "core/PopUpLife.h"
#include "engine/object/Behaviour.h"

/// The resume tip over a restored board: "Yes" (the third child's button) goes on with it, "No" (the
/// fourth child's) costs a video and starts a new board.
class TipsLayer : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TipsLayer>(*this); }

    void OnClickYes();
    void OnClickNo();

protected:
    void Awake() override;
    void Start() override;

private:
    void WireButton(int childIndex, void (TipsLayer::*handler)());
    void RestartBoard();

    PopUpLife life;
};
