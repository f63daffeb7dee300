/*
 * Drives a real Window with synthetic SDL events and checks what the game on the other side sees.
 * Events go through SDL's own queue: Deliver pushes one, lets the window drain the queue, then
 * steps the harness one frame so behaviours and widgets react. Reactions collect in the fixture's
 * journal, and the order of its entries is part of what is tested. The remaining tests cover the
 * picture the window saves and the fault raised when it cannot be opened.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/PngFile.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/WindowFixture.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/UiScene.h"

using engine::GameObject;
using quintile::test::MakeBox;

namespace {

/// Records what the application tells its behaviours.
class AppProbe : public engine::Behaviour {
public:
    // The journal is borrowed: it must outlive the probe, and a clone copies the pointer and so
    // writes into the same journal.
    explicit AppProbe(std::vector<std::string>* journal) : journal_(journal) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AppProbe>(*this); }

protected:
    void OnApplicationFocus(bool hasFocus) override { journal_->push_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationQuit() override { journal_->push_back("quit"); }

private:
    std::vector<std::string>* journal_;
};

class WindowTest : public quintile::test::WindowFixture {
protected:
    // SDL_PushEvent copies the event into the queue, so passing the address of the parameter is
    // fine. HandleEvents has to come before Step, or the frame would run without the input.
    void Deliver(SDL_Event event) {
        SDL_PushEvent(&event);
        window.HandleEvents();
        harness.Step();
    }
    // Coordinates are window pixels with row 0 at the top, as SDL reports them. Press and release
    // are separate calls and so land in separate frames.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        Deliver(event);
    }
    // Sends the key press alone, with no matching release. Modifiers travel inside the event
    // instead of coming from the real keyboard state.
    void Key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        Deliver(event);
    }
};

TEST_F(WindowTest, WindowEventsReachTheGame) {
    GameObject* canvas = quintile::test::MakeCanvas();
    canvas->AddComponent<AppProbe>(&journal);
    GameObject* button = MakeBox("Button", canvas, {100, 100}, {200, 200});
    button->AddComponent<engine::Image>();
    // The box covers design units 100 to 300 on both axes, so (200, 200) is its centre.
    button->AddComponent<engine::Button>()->onClick.AddListener([this] { journal.push_back("click"); });
    GameObject* fieldObject = MakeBox("Field", canvas, {100, 1200}, {600, 100});
    fieldObject->AddComponent<engine::Image>();
    auto* field = fieldObject->AddComponent<engine::InputField>();
    field->text = "h";
    harness.Step();
    // The window is 540 by 960 pixels, and one pixel spans two design units. That factor is behind
    // the mouse positions used next.
    EXPECT_EQ(engine::Screen::Width(), 540);
    EXPECT_EQ(engine::Screen::Height(), 960);

    // Design (200, 200) is pixel (100, 100) from the bottom: window row 960 - 100.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 860);
    Mouse(SDL_MOUSEBUTTONUP, 100, 860);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The same event object is reused for the gain, since SDL keeps its own copy of the loss.
    Deliver(focus);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Deliver(focus);

    // The field must hold focus before text arrives. The click adds nothing to the journal because
    // no listener is attached to the field.
    harness.Click("Field");
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The accented letter takes two bytes in UTF-8, so the text holds two characters in three
    // bytes. Backspace must remove the x and leave the letter whole: "h" becomes "héx", then "hé",
    // and pasting "42" gives "hé42".
    std::strcpy(typed.text.text, "éx");
    Deliver(typed);
    Key(SDLK_BACKSPACE);
    engine::Clipboard::SetText("42");
    Key(SDLK_v, KMOD_LCTRL);
    EXPECT_EQ(field->text, "hé42");
    Key(SDLK_RETURN);
    EXPECT_FALSE(field->IsFocused());

    SDL_Event close{};
    close.type = SDL_QUIT;
    Deliver(close);
    // Closing the window leaves a request on the engine, which the harness can still be asked
    // about afterwards, and the behaviours hear of it as the last journal entry.
    EXPECT_TRUE(harness.GetEngine().QuitRequested());
    EXPECT_EQ(journal, (std::vector<std::string>{"click", "blur", "focus", "quit"}));
}

TEST_F(WindowTest, AScreenshotWritesTheLastFrameAsPng) {
    GameObject* canvas = quintile::test::MakeCanvas();
    // The box is 960 design units tall, which is 480 pixels: exactly the lower half of the
    // picture.
    MakeBox("Red", canvas, {0, 0}, {1080, 960})->AddComponent<engine::Image>()->color = {1, 0, 0, 1};
    quintile::test::AssetFolder folder;
    const auto file = folder.Root() / "shot.png";
    // The first argument is the number of frames run before the picture is taken, as the frame
    // count of 3 confirms.
    ASSERT_TRUE(window.Screenshot(3, file));
    EXPECT_EQ(engine::Time::FrameCount(), 3);

    SDL_Surface* shot = engine::ReadPng(file);
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    const auto pixel = [shot](int x, int y) {
        // Rows are stepped by pitch, not by width times 4, because a surface may pad its rows. Row
        // 0 is the top of the picture, so row 950 falls in the red half and row 10 in the cleared
        // one.
        const auto* bytes = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        return engine::Color32{bytes[0], bytes[1], bytes[2], bytes[3]};
    };
    EXPECT_TRUE(quintile::test::Near(pixel(10, 950), {255, 0, 0, 255})) << "the lower half is red";
    EXPECT_TRUE(quintile::test::Near(pixel(10, 10), {0, 0, 0, 255})) << "the upper half is cleared";
    SDL_FreeSurface(shot);

    engine::Debug::AddLogHook([this](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) journal.push_back(message);
    });
    // The folder "missing" does not exist and is not created. The failure shows as a false result
    // plus one logged error naming the file, not as an exception.
    EXPECT_FALSE(window.Screenshot(1, folder.Root() / "missing" / "shot.png"));
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_NE(journal[0].find("shot.png"), std::string::npos);
}

// The fault leaves the constructor, so the caller is not left holding a half-made window.
TEST_F(WindowTest, AWindowWhereNoDisplayAnswersIsAFault) {
    // The fixture's window already brought SDL's video up on the offscreen driver.
    EXPECT_THROW(engine::Window(harness.GetEngine(), {540, 960, false}), engine::Fault);
}

}  // namespace
