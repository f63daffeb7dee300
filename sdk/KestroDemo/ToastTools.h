#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Text;
}

namespace KestroDemo {

/// The demo screen's toast: shows a text and hides 1.5 s after the last one.
class ToastTools : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ToastTools>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    static constexpr float staySeconds = 1.5f;

    void Toast(const std::string& message);

    engine::Text* text = nullptr;
    engine::RoutineId hideRoutine;

private:
    engine::Routine HideLater();
};

}  // namespace KestroDemo
