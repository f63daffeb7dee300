#pragma once

#include "engine/object/Behaviour.h"

/// The combo badge: "*" and the chain count for 2 s at every fifth chained clear. A vanished badge is
/// parked in the pool "Combo", which the next badge is taken from.
class Combo : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Combo>(*this); }

    void Init(int count);
    /// Shrinks the badge away at once and parks it.
    void Destroy();
};
