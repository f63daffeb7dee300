#pragma once

#include <string>
#include <utility>

#include "engine/object/Math.h"

namespace engine {

/// The editing keys a text input understands.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter };

/// One input event, as the window or the test harness posts it to the event system. Positions are screen
/// pixels, origin bottom-left. A paste arrives as text.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Scroll, Text, KeyDown };

    Kind kind = Kind::PointerMove;
    Vector2 position{0.0f};
    std::string text;
    Key key = Key::Enter;
    /// Wheel notches turned, y positive away from the user, as the system reports them (it may flip them).
    Vector2 scrollDelta{0.0f};

    static InputEvent PointerDown(Vector2 at) { return {Kind::PointerDown, at, {}, Key::Enter}; }
    static InputEvent PointerMove(Vector2 to) { return {Kind::PointerMove, to, {}, Key::Enter}; }
    static InputEvent PointerUp(Vector2 at) { return {Kind::PointerUp, at, {}, Key::Enter}; }
    /// The mouse wheel, turned with the pointer at `at`.
    static InputEvent Scroll(Vector2 at, Vector2 notches) { return {Kind::Scroll, at, {}, Key::Enter, notches}; }
    static InputEvent TextInput(std::string typed) { return {Kind::Text, {}, std::move(typed), Key::Enter}; }
    static InputEvent KeyDown(Key pressed) { return {Kind::KeyDown, {}, {}, pressed}; }
};

}  // namespace engine
