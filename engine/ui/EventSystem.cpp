/*
 * Carries queued input to the components that handle it. Once a frame ProcessFrame drains the
 * queue and Handle routes each event: pointer events look up the graphic under the point and climb
 * to the nearest object with a running handler, while text and keys go to the selected object.
 * Press picks the pressed and dragged objects, Move may turn the press into a drag, and Release
 * settles the click and clears both. Handlers may destroy objects, so targets are held as weak
 * references between calls.
 */
#include "engine/ui/EventSystem.h"

#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/runtime/Guard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Handler is an interface beside Component rather than a base of it, so the dynamic_cast is what
// finds it. Components that are no Behaviour, or are not active and enabled, do not count.
template <class Handler>
bool HasRunningHandler(const GameObject& object) {
    for (const auto& component : object.Components()) {
        const Behaviour* behaviour = component->AsBehaviour();
        if (behaviour && behaviour->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return true;
    }
    return false;
}

/// The first object from `from` up through its parents with a running handler of that kind.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* object = from; object; object = object->Parent()) {
        if (HasRunningHandler<Handler>(*object)) return object;
    }
    return nullptr;
}

/// Calls every running handler of that kind on the target; a fault ends that handler's call only.
template <class Handler, class Call>
void Send(GameObject* target, std::string_view step, Call call) {
    if (!target) return;
    // Taken before any handler runs, because a destroyed target can no longer be asked for its id.
    const Object::Id id = target->GetInstanceID();
    // Index loop: a handler may add components or destroy the target.
    for (std::size_t i = 0; i < target->Components().size(); ++i) {
        Component* component = target->Components()[i].get();
        const Behaviour* behaviour = component->AsBehaviour();
        auto* handler = dynamic_cast<Handler*>(component);
        if (!handler || !behaviour || !behaviour->IsActiveAndEnabled()) continue;
        RunGuarded(target->name, step, [&] { call(*handler); });
        // The loop condition reads the target again, so it must not be reached once a handler has
        // destroyed it.
        if (!Object::IsAlive(id)) return;
    }
}

}  // namespace

EventSystem::EventSystem() = default;

EventSystem::~EventSystem() = default;

void EventSystem::Post(InputEvent event) {
    queue_.push_back(std::move(event));
}

Graphic* EventSystem::RaycastTop(Vector2 screenPoint) const {
    Graphic* top = nullptr;
    for (GameObject* root : GameObject::SceneRoots()) {
        const Canvas* canvas = root->GetComponent<Canvas>();
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        // Drawing order is the depth-first order, so the last hit is the topmost.
        root->VisitTree(
            [&](GameObject& object) {
                for (const auto& component : object.Components()) {
                    auto* graphic = dynamic_cast<Graphic*>(component.get());
                    if (graphic && graphic->Raycast(screenPoint)) top = graphic;
                }
            },
            false);
    }
    return top;
}

GameObject* EventSystem::ObjectUnder(Vector2 screenPoint) const {
    Graphic* hit = RaycastTop(screenPoint);
    return hit ? hit->GetGameObject() : nullptr;
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* previous = selected_.Get();
    if (previous == object) return;
    // Set before the handlers run, so one that asks CurrentSelected already sees the new holder.
    selected_ = object;
    // Held weakly because an OnDeselect handler may destroy the object about to be selected; Send
    // then gets null and does nothing.
    const WeakRef<GameObject> next(object);
    Send<SelectHandler>(previous, "OnDeselect", [](SelectHandler& handler) { handler.OnDeselect(); });
    Send<SelectHandler>(next.Get(), "OnSelect", [](SelectHandler& handler) { handler.OnSelect(); });
}

void EventSystem::ProcessFrame() {
    wentDown_ = false;
    // A holder that was hidden or destroyed has lost the keyboard.
    if (GameObject* selected = selected_.Get(); selected && !selected->ActiveInHierarchy()) selected_ = {};
    std::vector<InputEvent> events;
    // Swapping empties the queue first, so an event posted by a handler waits for the next frame
    // and does not disturb the list being walked.
    events.swap(queue_);
    for (const InputEvent& event : events) Handle(event);
}

void EventSystem::Handle(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            Press(event.position);
            break;
        case InputEvent::Kind::PointerMove:
            Move(event.position);
            break;
        case InputEvent::Kind::PointerUp:
            Release(event.position);
            break;
        case InputEvent::Kind::Scroll:
            Scroll(event.position, event.scrollDelta);
            break;
        case InputEvent::Kind::Text:
            // With nothing selected, Send gets null and the text is dropped; keys behave the same.
            Send<SelectHandler>(selected_.Get(), "OnTextInput",
                                [&](SelectHandler& handler) { handler.OnTextInput(event.text); });
            break;
        case InputEvent::Kind::KeyDown:
            Send<SelectHandler>(selected_.Get(), "OnKeyDown",
                                [&](SelectHandler& handler) { handler.OnKeyDown(event.key); });
            break;
    }
}

void EventSystem::Press(Vector2 at) {
    if (down_) return;
    down_ = true;
    wentDown_ = true;
    pointer_ = {at, at, Vector2(0.0f)};
    dragging_ = false;
    eligibleForClick_ = true;

    GameObject* over = ObjectUnder(at);
    GameObject* downTarget = FindHandler<PointerDownHandler>(over);
    // An object that handles clicks but not presses can still be pressed, and so clicked. It gets
    // no OnPointerDown, since `down` is taken from `downTarget` alone.
    pressed_ = downTarget ? downTarget : FindHandler<PointerClickHandler>(over);
    dragged_ = FindHandler<DragHandler>(over);
    // Selection changes before OnPointerDown is sent, and its handlers may destroy the pressed
    // object.
    const WeakRef<GameObject> down(downTarget);
    GameObject* selectable = FindHandler<SelectHandler>(over);
    // A press where nothing can be selected passes null and so takes the keyboard from its holder.
    if (selectable != selected_.Get()) SetSelected(selectable);
    Send<PointerDownHandler>(down.Get(), "OnPointerDown",
                             [this](PointerDownHandler& handler) { handler.OnPointerDown(pointer_); });
}

void EventSystem::Move(Vector2 to) {
    if (!down_ || to == pointer_.position) return;
    pointer_.delta = to - pointer_.position;
    pointer_.position = to;
    // The pointer data is already up to date here, so a later release reports the latest position
    // even when nothing is being dragged.
    if (!dragged_) return;
    if (!dragging_) {
        const Vector2 travel = to - pointer_.pressPosition;
        // Compares squared lengths to avoid a square root. With a threshold of 10, a travel of (6,
        // 8) gives 100 and starts the drag, while (6, 7) gives 85 and does not.
        if (glm::dot(travel, travel) < pixelDragThreshold * pixelDragThreshold) return;
        dragging_ = true;
        Send<DragHandler>(dragged_.Get(), "OnBeginDrag",
                          [this](DragHandler& handler) { handler.OnBeginDrag(pointer_); });
        // For a button inside a scrolling list, the button is pressed and the list is dragged.
        if (pressed_ != dragged_) {
            // Another object took the drag: the press ends here and no click follows.
            Send<PointerUpHandler>(pressed_.Get(), "OnPointerUp",
                                   [this](PointerUpHandler& handler) { handler.OnPointerUp(pointer_); });
            pressed_ = {};
            eligibleForClick_ = false;
        }
    }
    // The move that starts a drag sends OnBeginDrag and then OnDrag with the same data, so its
    // travel is not lost.
    Send<DragHandler>(dragged_.Get(), "OnDrag", [this](DragHandler& handler) { handler.OnDrag(pointer_); });
}

void EventSystem::Release(Vector2 at) {
    if (!down_) return;
    // Must run while `down_` is still set, or Move would return at once. The last stretch of
    // travel can still start a drag and cancel the click.
    Move(at);
    down_ = false;
    const WeakRef<GameObject> clickTarget(FindHandler<PointerClickHandler>(ObjectUnder(at)));
    // Decided before OnPointerUp, whose handlers may move or hide what lies under the pointer. If
    // they destroy the target, the weak reference is null and no click is sent.
    const bool click = eligibleForClick_ && clickTarget.Get() && clickTarget == pressed_;
    Send<PointerUpHandler>(pressed_.Get(), "OnPointerUp",
                           [this](PointerUpHandler& handler) { handler.OnPointerUp(pointer_); });
    if (click) {
        Send<PointerClickHandler>(clickTarget.Get(), "OnPointerClick",
                                  [this](PointerClickHandler& handler) { handler.OnPointerClick(pointer_); });
    }
    if (dragging_)
        Send<DragHandler>(dragged_.Get(), "OnEndDrag", [this](DragHandler& handler) { handler.OnEndDrag(pointer_); });
    // Cleared last, because the calls above still read them.
    pressed_ = {};
    dragged_ = {};
    dragging_ = false;
    eligibleForClick_ = false;
}

void EventSystem::Scroll(Vector2 at, Vector2 notches) {
    const PointerEventData wheel{at, at, Vector2(0.0f), notches};
    Send<ScrollHandler>(FindHandler<ScrollHandler>(ObjectUnder(at)), "OnScroll",
                        [&wheel](ScrollHandler& handler) { handler.OnScroll(wheel); });
}

}  // namespace engine
