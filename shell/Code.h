#pragma once

#include <string>

#include "engine/object/Behaviour.h"

/// Shows the player code on the text label of its object, making it once per install: letter, letter,
/// digit, letter, digit, letter, with digits 1 to 9.
class Code : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Code>(*this); }

    static constexpr std::string_view str = "QWERTYUIOPASDFGHJKLZXCVBNM";

    /// A new code in the player code's form.
    static std::string MakeCode();

protected:
    void Awake() override;
};
