#pragma once

#include "engine/object/Behaviour.h"

/// Makes its own node the parking root of the pools when it is created.
class PoolObjs : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PoolObjs>(*this); }

protected:
    void Awake() override;
};
