#pragma once

#include "engine/object/Behaviour.h"

/// The goods of one shop button, set in the shop's template: `type` 0 PayPal, 1 Amazon; `num` dollars
/// granted; `price` in gold.
class Item : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Item>(*this); }

    int type = 0;
    int num = 0;
    int price = 0;
};
