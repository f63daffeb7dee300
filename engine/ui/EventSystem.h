#pragma once

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/runtime/ServiceRegistry.h"
#include "engine/ui/InputEvent.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

/// Turns input events into pointer, drag and keyboard events on interface objects; one per engine.
///
/// Queued events are handled in order in the frame's input phase, before `Update`. The pointer hits the
/// topmost raycast-target graphic under the root canvases in drawing order (later siblings and later roots
/// on top); a fully transparent graphic blocks too. A click is a press and a release over the same object;
/// a drag taken by another object (a scrolling list) cancels it, a drag of the pressed object itself does
/// not. One pointer at a time: a second press before the release is ignored. The mouse wheel goes to the
/// scroll handler under the pointer.
class EventSystem : public EngineService<EventSystem> {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// How far, in pixels, the pointer must move from its press for a drag to begin.
    float pixelDragThreshold = 10.0f;

    void Post(InputEvent event);

    /// 1 while the pointer is down, else 0.
    int TouchCount() const { return down_ ? 1 : 0; }
    /// Whether the pointer went down in this frame's input phase.
    bool PrimaryButtonDown() const { return wentDown_; }

    /// The graphic the pointer would stop at; nothing when none.
    Graphic* RaycastTop(Vector2 screenPoint) const;

    /// The object that has the keyboard, or nothing.
    GameObject* CurrentSelected() const { return selected_.Get(); }
    /// Gives the keyboard to `object` (nothing for none): the previous holder hears `OnDeselect`, the new
    /// one `OnSelect`.
    void SetSelected(GameObject* object);

private:
    void ProcessFrame();
    void Handle(const InputEvent& event);
    void Press(Vector2 at);
    void Move(Vector2 to);
    void Release(Vector2 at);
    void Scroll(Vector2 at, Vector2 notches);
    GameObject* ObjectUnder(Vector2 screenPoint) const;

    ScopedFrameHook hook_{FramePhase::BeforeUpdate, [this] { ProcessFrame(); }};
    std::vector<InputEvent> queue_;
    PointerEventData pointer_;
    bool down_ = false;
    bool wentDown_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    WeakRef<GameObject> pressed_;
    WeakRef<GameObject> dragged_;
    WeakRef<GameObject> selected_;
};

}  // namespace engine
