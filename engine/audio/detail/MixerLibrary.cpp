/*
 * Loads the SDL_mixer shared library at run time and fills a table of pointers to its functions.
 * Construction is all or nothing: if the library or one of the listed functions is not found, the
 * constructor throws and no table exists.
 */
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

// The pointer type is deduced from the member being filled. The cast checks nothing, so the name
// passed must be that of the function the member was declared from.
template <typename Function>
void Resolve(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!function) throw Fault(std::string("SDL_mixer has no ") + name + ": " + SDL_GetError());
}

}  // namespace

const MixerLibrary& MixerLibrary::Loaded() {
    // C++ builds a local static once, and threads that arrive meanwhile wait for it.
    static const MixerLibrary library;
    return library;
}

MixerLibrary::MixerLibrary() {
    void* library = SDL_LoadObject(libraryName);
    if (!library) throw Fault(std::string("cannot load SDL_mixer: ") + SDL_GetError());
    try {
        Resolve(library, Init, "Mix_Init");
        Resolve(library, Quit, "Mix_Quit");
        Resolve(library, OpenAudio, "Mix_OpenAudio");
        Resolve(library, CloseAudio, "Mix_CloseAudio");
        Resolve(library, AllocateChannels, "Mix_AllocateChannels");
        Resolve(library, LoadWAV_RW, "Mix_LoadWAV_RW");
        Resolve(library, FreeChunk, "Mix_FreeChunk");
        Resolve(library, GroupAvailable, "Mix_GroupAvailable");
        Resolve(library, Volume, "Mix_Volume");
        Resolve(library, PlayChannel, "Mix_PlayChannel");
        Resolve(library, Pause, "Mix_Pause");
        Resolve(library, Resume, "Mix_Resume");
        Resolve(library, HaltChannel, "Mix_HaltChannel");
    } catch (...) {
        // Gives the library back, so that a failed try leaves no handle open and a later one
        // starts afresh.
        SDL_UnloadObject(library);
        throw;
    }
}

}  // namespace engine::detail
