#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Object.h"

namespace engine {
class Text;
}

/// A frame-rate overlay: every `updateInterval` seconds it writes the average rate of that window into
/// `text` ("FPS:59.94").
class Fps : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Fps>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    float updateInterval = 0.5f;
    float accum = 0.0f;
    float frames = 0.0f;
    float timeLeft = 0.0f;
    engine::Text* text = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MyUpdate();
};
