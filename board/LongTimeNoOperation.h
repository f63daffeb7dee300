#pragma once

#include "engine/object/Behaviour.h"

/// The idle watch of the board: raises `SHOW_GUIDE` once the screen has gone untouched (and the board
/// unmoved) for `maxTimeOffset` seconds, and `HIDE_GUIDE` on the next touch. It arms on touch devices, or
/// with `IsEditorOpen`, where a press of the mouse counts as a touch.
class LongTimeNoOperation : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LongTimeNoOperation>(*this); }

    float maxTimeOffset = 6.0f;
    bool IsEditorOpen = false;
    float lasterTime = 0.0f;
    bool isCheck = false;
    float nowTime = 0.0f;
    float offsetTime = 0.0f;

    void OpenCheck();
    void UpdateLasterTime();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void MyUpdate();
    bool TouchPresent() const;
    static float Now();
};
