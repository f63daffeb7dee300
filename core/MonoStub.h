#pragma once

#include "engine/object/Behaviour.h"

/// A component without fields or behaviour.
class MonoStub : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MonoStub>(*this); }
};
