#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include "engine/runtime/Debug.h"

namespace engine {

namespace {

// SDL's clipboard needs its video subsystem, which only the window brings up.
bool HasSystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
    Clipboard& clipboard = Current();
    clipboard.text_ = std::string(text);
    if (HasSystemClipboard() && SDL_SetClipboardText(clipboard.text_.c_str()) != 0) {
        Debug::LogWarning(std::string("cannot set the system clipboard: ") + SDL_GetError());
    }
}

std::string Clipboard::GetText() {
    if (!HasSystemClipboard()) return Current().text_;
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace engine
