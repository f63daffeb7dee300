#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/ResetOnCopy.h"
#include "engine/ui/Mesh.h"

namespace engine {

/// Base of the drawn interface controls: a colour (alpha included), whether it catches the pointer, and
/// the mesh the renderer draws.
class Graphic : public Behaviour {
public:
    Color color = Color::White();
    /// A raycast target blocks the pointer for everything under it, even when fully transparent.
    bool raycastTarget = true;

    /// What the renderer draws, in local units relative to the pivot; rebuilt from the current fields on
    /// every call that `MeshIsCurrent` does not spare, so it never lags behind them.
    const Mesh& GetMesh();
    /// Whether the pointer at a screen position stops at this graphic: it is running, a raycast target,
    /// the point lies in its rectangle and no `RectMask2D` above it clips the point away.
    bool Raycast(Vector2 screenPoint) const;

    /// Multiplies the vertex colours when drawn; the button transition sets it, so tweens of `color` and
    /// the transition never overwrite each other.
    Color Tint() const { return *tint_; }
    void SetTint(const Color& tint) { *tint_ = tint; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    virtual void OnPopulateMesh(Mesh& mesh) = 0;
    /// Whether the mesh built last was built from exactly the current fields, so it can be drawn again as
    /// it is. A graphic that cannot tell cheaply rebuilds every time.
    virtual bool MeshIsCurrent() { return false; }
    /// The rectangle in local units relative to the pivot; empty off an interface object.
    Rect LocalRect() const;

private:
    ResetOnCopy<Mesh> mesh_;
    ResetOnCopy<Color> tint_;  // white
};

}  // namespace engine
