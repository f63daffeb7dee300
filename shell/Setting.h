#pragma once

#include <vector>

#include "core/BasePanel.h"
#include "core/PopUpLife.h"

namespace engine {
class Sprite;
}

/// The settings pop-up of both scenes: sound on and off, contact, rules page, restart and home. It shows
/// the button group of the scene it is opened in ("Main" or "Game").
class Setting : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Setting>(*this); }

    /// Shows the sound state on the image "Switch".
    void SoundSwitch();

    /// [0] the sound-on icon, [1] the sound-off icon.
    std::vector<const engine::Sprite*> switchs;

protected:
    void Awake() override;
    void Start() override;
    void OnClick(const std::string& name) override;

private:
    PopUpLife life;
};
