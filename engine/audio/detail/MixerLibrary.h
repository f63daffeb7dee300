#pragma once

#include <SDL_mixer.h>

namespace engine::detail {

/// SDL_mixer, loaded when sound starts instead of with the program: with its codecs it is a dozen
/// libraries, whose loading was a large part of the start-up of a run without sound (tests, screenshots).
/// Once loaded it stays to the end of the process; its codecs' libraries are not made to be unloaded.
class MixerLibrary {
public:
    /// The library, loaded by the first call; throws `Fault` when it, or a function of it, cannot be loaded
    /// (and the next call tries again).
    static const MixerLibrary& Loaded();

    MixerLibrary(const MixerLibrary&) = delete;
    MixerLibrary& operator=(const MixerLibrary&) = delete;

    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_GroupAvailable) GroupAvailable;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_HaltChannel) HaltChannel;

private:
    MixerLibrary();
};

}  // namespace engine::detail
