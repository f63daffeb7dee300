#pragma once

#include <string>
#include <vector>

#include "core/BasePanel.h"
#include "core/PopUpLife.h"

namespace engine {
class Sprite;
}

/// The order history: one row per stored order, oldest first, with its date, kind icon, amount and
/// status. Read only; any button closes it.
class OrderRecordLayer : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<OrderRecordLayer>(*this); }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(Infos); }

    void UpdateOrderInfo();

    engine::GameObject* Infos = nullptr;
    std::vector<const engine::Sprite*> ppIcons;
    std::vector<const engine::Sprite*> amzIcons;
    const engine::Sprite* gpIcon = nullptr;
    int num = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnClick(const std::string& name) override;

private:
    PopUpLife life;
};
