#pragma once

#include "engine/object/Behaviour.h"

/// Shows its object only while the remote switch is on. It follows each `SWITCH_CHANGE` from its
/// creation on; until the first one the object keeps its template's visibility.
class SwitchListener : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SwitchListener>(*this); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSwitchChange();
};
