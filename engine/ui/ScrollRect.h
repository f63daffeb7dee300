#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/ResetOnCopy.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

/// A vertical scrolling list: a drag moves its content up and down with the pointer, and the mouse wheel
/// by `scrollSensitivity` a notch (turned away from the user it shows what is above), both clamped so the
/// content never leaves a gap at the top or the bottom of the viewport. Content shorter than the
/// viewport stays at its top.
class ScrollRect : public Behaviour, public DragHandler, public ScrollHandler {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollRect>(*this); }
    void RemapReferences(const CloneMap& map) override;

    WeakRef<RectTransform> content;
    /// The visible area; nothing means the scroll rect's own rectangle.
    WeakRef<RectTransform> viewport;
    /// How far, in the viewport's units, one wheel notch moves the content.
    float scrollSensitivity = 120.0f;

    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnScroll(const PointerEventData& pointer) override;

protected:
    /// Content that changed size is brought back into range before it is drawn.
    void LateUpdate() override;

private:
    struct DragStart {
        Vector3 pointer{0.0f};
        Vector3 content{0.0f};
    };
    RectTransform& View() const;
    RectTransform& Content() const;
    /// Puts the content at `at` in the viewport's space, then back into range.
    void MoveContentTo(Vector3 at);
    void Clamp();

    ResetOnCopy<DragStart> dragStart_;
};

}  // namespace engine
