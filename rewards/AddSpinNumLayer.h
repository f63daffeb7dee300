#pragma once

#include <string>

#include "core/BasePanel.h"
#include "core/PopUpLife.h"

/// The spin refill: a video fills all 5 spins and tells the wheel.
class AddSpinNumLayer : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AddSpinNumLayer>(*this); }

protected:
    void Awake() override;
    void Start() override;
    void OnClick(const std::string& name) override;

private:
    PopUpLife life;
};
