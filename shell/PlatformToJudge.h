#pragma once

#include <string>

#include "engine/object/Behaviour.h"

/// A marker a scene may carry; it holds one text and does nothing.
class PlatformToJudge : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PlatformToJudge>(*this); }

    std::string text;
};
