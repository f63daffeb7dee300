/*
 * Opens an SDL window with a renderer and runs the engine's frame loop in it. In each frame the
 * pending events become engine input, the loop steps, and the hook registered for the render phase
 * draws; presenting is a separate step, which `Run` does after the loop's step and `Screenshot`
 * before the next one. The members build on one another in declaration order, from video through
 * window, target, fonts and renderer to the draw hook, and are torn down in reverse. Pointer
 * positions and the screen size are both in output pixels, so they agree on high-density displays.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Clipboard.h"
#include "engine/platform/Heap.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLookup.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

/// Frames are paced to this when the renderer has no vsync.
constexpr double frameSeconds = 1.0 / 60.0;

// Keys that give nothing here are dropped by `Handle`; the characters they type arrive separately
// as SDL_TEXTINPUT.
std::optional<Key> EditingKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        default:
            return std::nullopt;
    }
}

// SDL keeps just its latest error text, so this has to be called before another SDL call can
// replace it.
[[noreturn]] void Fail(const std::string& what) {
    throw Fault(what + ": " + SDL_GetError());
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        // The driver is chosen during initialisation, so the hint must come first; override
        // priority also beats an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // The software renderer's frame stays in memory instead of going through an OpenGL texture.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no video");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::WindowRelease::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

// Runs before the window is destroyed, because `target_` is declared after `window_`.
void Window::TargetRelease::operator()(SDL_Renderer* target) const {
    SDL_DestroyRenderer(target);
}

Window::Window(FrameLoop& loop, WindowSettings settings) : loop_(loop), video_(settings.offscreen) {
    // SDL falls back to its offscreen driver when no display answers: a window there would show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!settings.offscreen && (driver == "offscreen" || driver == "dummy"))
        throw Fault("no display to open a window on (--screenshot and --headless need none)");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.offscreen) flags |= SDL_WINDOW_HIDDEN;
    window_.reset(SDL_CreateWindow("Quintile", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                   settings.height, flags));
    if (!window_) Fail("cannot open a window");
    if (!settings.offscreen) {
        target_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    }
    // Reached directly when offscreen, and otherwise as the fallback when no accelerated renderer
    // can be made.
    if (!target_) target_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!target_) Fail("cannot draw into the window");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target_.get(), &info);
    // Vsync was merely requested, and the fallback does not ask for it, so the renderer is asked
    // what it got. `Run` does its own pacing when this is false.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (!(info.flags & SDL_RENDERER_SOFTWARE)) Heap::MapLargeBlocksApart();
    Debug::Log("window on SDL's " + std::string(driver) + " video with the " + info.name + " renderer");

    fonts_ = std::make_unique<FontCache>();
    renderer_ = std::make_unique<Renderer>(*target_, *fonts_);
    // The lookup is given a raw pointer to fonts this window owns; the destructor withdraws it.
    FontLookup::Current().SetProvider(fonts_.get());
    // The hook captures `this` and uses `renderer_`. Being the last member it is destroyed first,
    // so it cannot fire on a renderer that is gone.
    drawHook_.emplace(FramePhase::Render, [this] { renderer_->Draw(); });
    FollowSize();
    // The scene is built before the window opens: its sprites decode while the rest starts.
    renderer_->FollowScene();
    SDL_StartTextInput();
}

Window::~Window() {
    // Done in the destructor's body, while `fonts_` still exists; members are destroyed after it.
    FontLookup::Current().SetProvider(nullptr);
}

void Window::Run(int frames) {
    const double secondsPerTick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // A quit that arrives during a frame takes effect here, after that frame has been stepped and
    // shown.
    for (int frame = 0; (frames == 0 || frame < frames) && !loop_.QuitRequested(); ++frame) {
        HandleEvents();
        const Uint64 now = SDL_GetPerformanceCounter();
        // The step covers the time from one sample to the next, so presenting and sleeping in the
        // previous frame count towards it.
        loop_.Step(static_cast<float>(static_cast<double>(now - last) * secondsPerTick));
        last = now;
        Present();
        if (vsync_) continue;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) * secondsPerTick;
        // The delay is cut to whole milliseconds: 6 ms spent leaves 10.67 and sleeps 10. SDL_Delay
        // may oversleep, which the next step's measured time absorbs.
        if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
    }
}

bool Window::Screenshot(int frames, const std::filesystem::path& file) {
    const int count = std::max(frames, 1);
    for (int frame = 0; frame < count; ++frame) {
        // Shows the previous frame, so three frames make two presents and the last is still in the
        // target when it is saved. SDL does not promise to keep the target's contents after a
        // present.
        if (frame > 0) Present();
        HandleEvents();
        // A fixed step makes the simulated time depend on the frame count and not on the machine's
        // speed.
        loop_.Step(static_cast<float>(frameSeconds));
    }
    return renderer_->SaveScreenshot(file);
}

void Window::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void Window::Present() {
    SDL_RenderPresent(target_.get());
}

void Window::Handle(const SDL_Event& event) {
    EventSystem& input = EventSystem::Current();
    switch (event.type) {
        case SDL_QUIT:
            loop_.Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) loop_.SetApplicationFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) loop_.SetApplicationFocus(false);
            // SDL sends this for resizes by the user and by the program alike.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FollowSize();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Post(InputEvent::PointerDown(ScreenPoint(event.button.x, event.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Post(InputEvent::PointerUp(ScreenPoint(event.button.x, event.button.y)));
            break;
        case SDL_MOUSEWHEEL:
            // Taken as the system reports it: a flipped wheel is the player's own choice of direction.
            input.Post(InputEvent::Scroll(ScreenPoint(event.wheel.mouseX, event.wheel.mouseY),
                                          {event.wheel.preciseX, event.wheel.preciseY}));
            break;
        case SDL_MOUSEMOTION:
            input.Post(InputEvent::PointerMove(ScreenPoint(event.motion.x, event.motion.y)));
            break;
        case SDL_TEXTINPUT:
            input.Post(InputEvent::TextInput(event.text.text));
            break;
        case SDL_KEYDOWN:
            // Tested before the editing keys; the clipboard's text goes in as one typed input.
            if ((event.key.keysym.mod & KMOD_CTRL) && event.key.keysym.sym == SDLK_v) {
                input.Post(InputEvent::TextInput(Clipboard::GetText()));
            } else if (const std::optional<Key> key = EditingKey(event.key.keysym.sym)) {
                // SDL repeats the key-down event while a key is held, and each repeat is posted as
                // well.
                input.Post(InputEvent::KeyDown(*key));
            }
            break;
        default:
            break;
    }
}

Vector2 Window::ScreenPoint(int x, int y) const {
    int windowWidth = 0;
    int windowHeight = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(target_.get(), &width, &height);
    // High-density displays have more pixels than window units.
    const float scaleX = windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1.0f;
    const float scaleY = windowHeight > 0 ? static_cast<float>(height) / static_cast<float>(windowHeight) : 1.0f;
    // SDL counts y downwards from the top, hence the subtraction. In a 540x960 window with
    // 1080x1920 pixels, (100, 200) becomes (200, 1920 - 400) = (200, 1520).
    return {static_cast<float>(x) * scaleX, static_cast<float>(height) - static_cast<float>(y) * scaleY};
}

void Window::FollowSize() {
    int width = 0;
    int height = 0;
    // Output pixels, not window units: `ScreenPoint` scales to the same measure, and input would
    // miss its target if the two differed.
    SDL_GetRendererOutputSize(target_.get(), &width, &height);
    Screen::SetSize(width, height);
}

}  // namespace engine
