#include "core/PopUpLife.h"

#include "core/SceneCanvas.h"
#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"

namespace {

/// Rides on a mask while a pop-up holds it and gives the mask back once the pop-up is gone by any path
/// (its own close, a hide by the UI manager, a destroyed parent): a mask left on screen costs every frame.
class MaskHolder : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MaskHolder>(); }

    void Hold(engine::GameObject* popUp) {
        heldBy = popUp;
        holding = true;
    }
    /// Parks the mask now or `delay` later, when `popUp` still holds it (a mask given back twice would
    /// sit twice in its pool, or be taken from the next pop-up that holds it).
    void GiveBackFrom(const engine::GameObject* popUp, float delay) {
        if (holding && heldBy.Get() == popUp) GiveBack(delay);
    }

protected:
    // Before the frame is drawn, so a destroyed pop-up's dimming never shows.
    void Update() override {
        if (holding && !heldBy) GiveBack(0.0f);
    }
    // Parked by whoever took it: the next taker may not be a pop-up. A hidden ancestor keeps the hold.
    void OnDisable() override {
        if (!GetGameObject()->ActiveSelf()) holding = false;
    }

private:
    void GiveBack(float delay) {
        holding = false;
        SceneCanvas::Current().HideMask(GetGameObject(), delay);
    }

    engine::WeakRef<engine::GameObject> heldBy;
    bool holding = false;
};

MaskHolder& HolderOf(engine::GameObject& mask) {
    MaskHolder* holder = mask.GetComponent<MaskHolder>();
    return holder ? *holder : *mask.AddComponent<MaskHolder>();
}

void GiveBack(const engine::WeakRef<engine::GameObject>& mask, const engine::GameObject* popUp, float delay) {
    if (mask) HolderOf(*mask.Get()).GiveBackFrom(popUp, delay);
}

}  // namespace

void PopUpLife::TakeMask(engine::Behaviour& panel) {
    popUp = panel.GetGameObject();
    mask = SceneCanvas::Current().ShowMask();
    HolderOf(*mask.Get()).Hold(popUp.Get());
    engine::Transform* transform = panel.GetTransform();
    transform->SetSiblingIndex(transform->GetSiblingIndex() + 1);
}

engine::Tween PopUpLife::ScaleIn(float seconds) {
    engine::Transform* transform = popUp->GetTransform();
    transform->SetLocalScale({0.0f, 0.0f, 0.0f});
    return engine::Tween::Scale(transform, 1.0f, seconds).SetEase(engine::Ease::OutBack);
}

void PopUpLife::Close(std::function<void()> afterClose, float seconds, engine::Ease ease) {
    if (closing) return;
    closing = true;
    engine::Tween::Scale(popUp->GetTransform(), 0.0f, seconds)
        .SetEase(ease)
        .OnComplete([closedPopUp = popUp, heldMask = mask, afterClose = std::move(afterClose)] {
            GiveBack(heldMask, closedPopUp.Get(), 0.0f);
            // Destruction waits for the frame's end, so asking first lets a failing `afterClose` still close.
            engine::Object::Destroy(closedPopUp.Get());
            if (afterClose) afterClose();
        });
}

void PopUpLife::GiveMaskBack(float delay) {
    GiveBack(mask, popUp.Get(), delay);
}

void PopUpLife::RaiseAboveAll() {
    if (mask) mask->GetTransform()->SetAsLastSibling();
    if (popUp) popUp->GetTransform()->SetAsLastSibling();
}
