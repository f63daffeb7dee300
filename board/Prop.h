#pragma once

#include "engine/object/Behaviour.h"

/// A tool button of the board's tool bar: shows its selection marker (child 3) while its tool is armed.
/// A toggle is taken at most once per 0.1 s, so the disarm that every tile reports toggles it once.
class Prop : public engine::Behaviour {
public:
    static constexpr float debounceSeconds = 0.1f;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Prop>(*this); }

    bool isOn = false;
    /// The tool, 1 to 3 (template field).
    int id = 0;
    bool isChange = false;

    void UseStatusChange(int tool);
    void ChangeOff();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowMarker();
    void SetOn(bool on);
};
