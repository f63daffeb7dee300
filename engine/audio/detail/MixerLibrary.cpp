#include "engine/audio/detail/MixerLibrary.h"

#include <SDL.h>

#include <string>

#include "engine/runtime/Fault.h"

namespace engine::detail {

namespace {

#if defined(_WIN32)
constexpr const char* libraryName = "SDL2_mixer.dll";
#elif defined(__APPLE__)
constexpr const char* libraryName = "libSDL2_mixer-2.0.0.dylib";
#else
constexpr const char* libraryName = "libSDL2_mixer-2.0.so.0";
#endif

template <typename Function>
void Resolve(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!function) throw Fault(std::string("SDL_mixer has no ") + name + ": " + SDL_GetError());
}

}  // namespace

MixerLibrary::MixerLibrary() : library_(SDL_LoadObject(libraryName)) {
    if (!library_) throw Fault(std::string("cannot load SDL_mixer: ") + SDL_GetError());
    try {
        Resolve(library_, Init, "Mix_Init");
        Resolve(library_, Quit, "Mix_Quit");
        Resolve(library_, OpenAudio, "Mix_OpenAudio");
        Resolve(library_, CloseAudio, "Mix_CloseAudio");
        Resolve(library_, AllocateChannels, "Mix_AllocateChannels");
        Resolve(library_, LoadWAV_RW, "Mix_LoadWAV_RW");
        Resolve(library_, FreeChunk, "Mix_FreeChunk");
        Resolve(library_, GroupAvailable, "Mix_GroupAvailable");
        Resolve(library_, Volume, "Mix_Volume");
        Resolve(library_, PlayChannel, "Mix_PlayChannel");
        Resolve(library_, Pause, "Mix_Pause");
        Resolve(library_, Resume, "Mix_Resume");
        Resolve(library_, HaltChannel, "Mix_HaltChannel");
    } catch (...) {
        SDL_UnloadObject(library_);
        throw;
    }
}

MixerLibrary::~MixerLibrary() {
    SDL_UnloadObject(library_);
}

}  // namespace engine::detail
