/*
 * Drives a real engine from test code, one frame at a time, against a fixed clock and a temporary
 * folder. The input helpers find an object by name, post events at its centre and call `Step` so
 * that the engine handles them. `Step` is where the clock and the engine move together; `Advance`,
 * `Click`, `Drag`, `Scroll` and `Type` all run their frames through it.
 */
#include "engine/testing/Harness.h"

#include <cstdlib>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/Clock.h"
#include "engine/runtime/Random.h"
#include "engine/ui/BuiltInComponents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace engine::testing {

namespace {

GameObject& FindObject(std::string_view name) {
    GameObject* object = GameObject::Find(name);
    if (!object) throw Fault("no active object named '" + std::string(name) + "'");
    return *object;
}

std::filesystem::path MakeTemporaryFolder() {
    // `mkdtemp` overwrites the six X characters in place, so the path must be a writable string,
    // which then holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "quintile-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Fault("cannot create a temporary data folder");
    return pattern;
}

}  // namespace

Harness::Harness() : Harness(std::filesystem::path{}) {}

Harness::Harness(std::filesystem::path assetRoot) : dataDir_(MakeTemporaryFolder()), assetRoot_(std::move(assetRoot)) {
    RegisterBuiltInComponents();
    // The clock is fixed before `Restart` creates the engine, so start-up code already reads the
    // fake time.
    Clock::SetFixed(DefaultStart());
    Restart();
}

Harness::~Harness() {
    // The engine goes first, while its data folder and the fake clock still exist.
    engine_.reset();
    Clock::UseSystem();
    std::error_code error;
    // The `error_code` form reports a failed removal without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(dataDir_, error);
}

void Harness::Restart() {
    // Assigning alone would construct the new engine while the old one still lives; the reset
    // keeps them from overlapping.
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineSettings{dataDir_, true, assetRoot_});
    // Seeded after construction, so each restart begins with the same random sequence whatever the
    // constructor drew.
    Random::InitState(12345);
}

DateTime Harness::Now() const {
    return Clock::Now();
}

void Harness::SetNow(DateTime time) {
    Clock::SetFixed(time);
}

void Harness::AdvanceClock(TimeSpan span) {
    Clock::Advance(span);
}

void Harness::Step(float dt) {
    // The wall clock moves by the whole frame, even where the engine clamps its frame time.
    Clock::Advance(TimeSpan::FromSeconds(dt));
    engine_->Step(dt);
}

void Harness::Advance(float seconds, float dt) {
    // Compare against a tolerance: a sum of 1/60 steps never lands exactly on the target.
    float left = seconds;
    while (left > 1e-5f) {
        // The last frame takes what is left: 0.05 seconds with a `dt` of 0.02 runs 0.02, 0.02 and
        // about 0.01. `dt` must be positive, or `left` would never shrink.
        const float frame = left < dt ? left : dt;
        Step(frame);
        left -= frame;
    }
}

Vector2 Harness::ScreenPositionOf(std::string_view objectName) const {
    const RectTransform* rect = FindObject(objectName).GetRectTransform();
    if (!rect) throw Fault("'" + std::string(objectName) + "' is not an interface object");
    const Vector3 centre = rect->TransformPoint({rect->GetRect().Center(), 0.0f});
    return {centre.x, centre.y};
}

void Harness::Click(std::string_view objectName) {
    // Taken once, so press and release hit the same point even if the first frame moves the
    // object.
    const Vector2 at = ScreenPositionOf(objectName);
    PointerDown(at);
    Step();
    PointerUp(at);
    Step();
}

void Harness::Scroll(std::string_view objectName, float notches) {
    EventSystem::Current().Post(InputEvent::Scroll(ScreenPositionOf(objectName), {0.0f, notches}));
    Step();
}

void Harness::Drag(std::string_view objectName, float dx, float dy, int steps) {
    const Vector2 from = ScreenPositionOf(objectName);
    const Vector2 by{dx, dy};
    // Fewer than one step still makes one move, which also avoids a division by zero below.
    const int moves = steps < 1 ? 1 : steps;
    PointerDown(from);
    Step();
    // Each position from the start, so the last one lands exactly on the end.
    for (int i = 1; i <= moves; ++i) {
        // With `dx` 100 and 4 moves the pointer goes to 25, 50, 75 and 100 from the start.
        PointerMove(from + by * (static_cast<float>(i) / static_cast<float>(moves)));
        Step();
    }
    PointerUp(from + by);
    Step();
}

void Harness::Type(std::string_view inputName, std::string_view text) {
    GameObject& object = FindObject(inputName);
    auto* field = object.GetComponent<InputField>();
    if (!field) throw Fault("'" + std::string(inputName) + "' has no input field");
    Click(inputName);
    // The click can land on something covering the field; without this check the keys would go
    // elsewhere unnoticed.
    if (EventSystem::Current().CurrentSelected() != &object) {
        throw Fault("the input field '" + std::string(inputName) + "' did not take the keyboard");
    }
    // The caret goes to the end so that the backspaces reach the whole text. Everything from here
    // to Enter is only queued, so `text.size()` stays constant during the loop, and the one `Step`
    // at the end delivers it all in order.
    PressKey(Key::End);
    // One backspace per byte is at least one per character; extra ones at the start do nothing.
    for (std::size_t i = 0; i < field->text.size(); ++i) PressKey(Key::Backspace);
    SendText(std::string(text));
    PressKey(Key::Enter);
    Step();
}

void Harness::PointerDown(Vector2 at) {
    EventSystem::Current().Post(InputEvent::PointerDown(at));
}

void Harness::PointerMove(Vector2 to) {
    EventSystem::Current().Post(InputEvent::PointerMove(to));
}

void Harness::PointerUp(Vector2 at) {
    EventSystem::Current().Post(InputEvent::PointerUp(at));
}

void Harness::SendText(std::string text) {
    EventSystem::Current().Post(InputEvent::TextInput(std::move(text)));
}

void Harness::PressKey(Key key) {
    EventSystem::Current().Post(InputEvent::KeyDown(key));
}

}  // namespace engine::testing
