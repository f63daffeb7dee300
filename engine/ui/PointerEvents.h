#pragma once

#include <string_view>

#include "engine/object/Math.h"
#include "engine/ui/InputEvent.h"

namespace engine {

/// The pointer as a handler sees it; positions in screen pixels, origin bottom-left.
struct PointerEventData {
    Vector2 position{0.0f};
    /// Where the pointer went down.
    Vector2 pressPosition{0.0f};
    /// Movement since the previous pointer event.
    Vector2 delta{0.0f};
    /// For a scroll, the wheel notches turned (`InputEvent::scrollDelta`).
    Vector2 scrollDelta{0.0f};
};

// What components implement to hear the event system. An event goes to every running component of the
// first object, from the object hit upward through its parents, that has a running handler of its kind.

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& pointer) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// Sent to the object that took the press, when the pointer goes up or a drag elsewhere takes it over.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& pointer) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// Pressed and released over the same object, with no drag taken by another object in between.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& pointer) = 0;

protected:
    ~PointerClickHandler() = default;
};

/// A drag begins once the pointer is 10 pixels from where it went down; `OnDrag` follows at once with the
/// same position and then on every movement; `OnEndDrag` when the pointer goes up.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& /*pointer*/) {}
    virtual void OnDrag(const PointerEventData& pointer) = 0;
    virtual void OnEndDrag(const PointerEventData& /*pointer*/) {}

protected:
    ~DragHandler() = default;
};

/// The mouse wheel turned with the pointer over the object; sent whether or not the pointer is down.
class ScrollHandler {
public:
    virtual void OnScroll(const PointerEventData& pointer) = 0;

protected:
    ~ScrollHandler() = default;
};

/// The object that has the keyboard: it got it from a press on it and keeps it until a press elsewhere or
/// until it gives it up.
class SelectHandler {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    /// Typed or pasted text, UTF-8.
    virtual void OnTextInput(std::string_view text) = 0;
    virtual void OnKeyDown(Key key) = 0;

protected:
    ~SelectHandler() = default;
};

}  // namespace engine
