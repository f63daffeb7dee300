#pragma once

#include "engine/object/Behaviour.h"

/// Registers its object (one of the scene's counter buttons) as a fly target of rewards.
class Binding : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Binding>(*this); }

protected:
    void Awake() override;
};
