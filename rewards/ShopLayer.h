#pragma once

#include <string>

#include "core/BasePanel.h"

class Item;

/// The shop: goods buttons "Item_1" … "Item_8" in a grid trade gold for PayPal or Amazon balance. It
/// slides in from the left and out to the right; it takes no mask.
class ShopLayer : public BasePanel {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ShopLayer>(*this); }

    std::string btnName;
    std::string type;
    int intNum = 0;
    float floatNum = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void OnClick(const std::string& name) override;
    void OnDestroy() override;

private:
    void Init();
    void Buy();
    Item& GoodsOf(const std::string& buttonName) const;

    engine::WeakRef<engine::Transform> endPos;
    bool closing = false;
};
