#pragma once

#include <string>
#include <vector>

#include "core/BasePanel.h"
#include "core/PopUpLife.h"

namespace engine {
class Sprite;
}

/// The buy pop-up of a tool without stock: two of the tool for 10000 gold or for one rewarded video.
class ToolsLayer : public BasePanel {
public:
    static constexpr int price = 10000;
    static constexpr int bundleSize = 2;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ToolsLayer>(*this); }

    /// Offers tool `tool` (1 to 3).
    void Init(int tool);

    /// Tool icons, entry = tool − 1 (template field).
    std::vector<const engine::Sprite*> icons;
    /// English hints per tool, entry = tool − 1 (template field); other language entries use their lines.
    std::vector<std::string> itemHints;
    int propID = 0;

protected:
    void Start() override;
    void MyUpdate() override;
    void OnClick(const std::string& name) override;

private:
    static void AddStock(int tool);

    PopUpLife life;
};
