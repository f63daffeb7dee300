#pragma once

#include <string>

#include "core/BasePanel.h"

namespace engine {
class Image;
}

/// The rules page: slides in from the left over a mask, holds the do-not-show-again mark "Sign", slides
/// out to the right on "OK_Btn" and, when the board opened it, hands over to the ready-go intro.
class GuideLayer : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GuideLayer>(*this); }

    /// Who opened the page: empty for the board, "Setting" for the settings.
    void SetOpenObj(const std::string& opener) { openObj = opener; }

    engine::WeakRef<engine::GameObject> mask;
    engine::Image* sign = nullptr;
    engine::Transform* endPos = nullptr;
    std::string openObj;

protected:
    void Awake() override;
    void Start() override;
    void OnClick(const std::string& name) override;

private:
    bool closing = false;
};
