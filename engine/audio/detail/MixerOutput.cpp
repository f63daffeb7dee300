/*
 * Opens the audio device, decodes clips into mixer chunks and plays them on channels. Decode keeps
 * one result per clip address, and Play takes a free channel, adding more when there is none, and
 * stamps it with a new serial. The index and serial go back to the caller as a handle, which Owns
 * checks before Pause, Resume, Halt or SetVolume touches the channel. The mixer calls go through
 * the function table of MixerLibrary, which must therefore load first.
 */
#include "engine/audio/detail/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/audio/detail/MixerLibrary.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"

namespace engine::detail {

namespace {

constexpr int firstChannelCount = 16;
constexpr int bufferFrames = 1024;

int MixVolume(float volume) {
    // Scales to the mixer's whole-number range, whose top is 128: 0.5 gives 64, and 1.7 is clamped
    // and gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerOutput::MixerOutput() : mixer_(MixerLibrary::Loaded()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Fault(std::string("no audio: ") + SDL_GetError());
    mixer_.Init(MIX_INIT_OGG);
    if (mixer_.OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, bufferFrames) != 0) {
        // Copied first, since the clean-up calls may replace SDL's message. The clean-up is done
        // here because a constructor that throws gets no destructor call.
        const std::string error = SDL_GetError();
        mixer_.Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Fault("cannot open the audio device: " + error);
    }
    // Serial 0 marks a channel that has not played yet; real serials start at 1.
    serials_.assign(static_cast<std::size_t>(mixer_.AllocateChannels(firstChannelCount)), 0);
}

MixerOutput::~MixerOutput() {
    // Stops all channels (-1), so none is reading a chunk when it is freed.
    mixer_.HaltChannel(-1);
    for (const auto& entry : decoded_) {
        if (entry.second.chunk) mixer_.FreeChunk(entry.second.chunk);
    }
    mixer_.CloseAudio();
    mixer_.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerOutput::Decode(const AudioClip& clip) {
    const std::vector<std::uint8_t>& bytes = clip.Data();
    const auto found = decoded_.find(&clip);
    if (found != decoded_.end()) {
        // Another clip made where a freed one was brings other bytes.
        if (found->second.bytes == bytes.data() && found->second.size == bytes.size()) return found->second.chunk;
        if (found->second.chunk) mixer_.FreeChunk(found->second.chunk);
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes the mixer close the stream, also when decoding fails.
    Mix_Chunk* chunk = stream ? mixer_.LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) Debug::LogError("cannot decode audio clip '" + clip.Name() + "': " + SDL_GetError());
    // The mixer keeps the buffer its conversion worked in, several times the samples it holds: a music
    // track would hold four times its own size for as long as it is kept.
    if (chunk && chunk->allocated && chunk->alen > 0) {
        // If the shrink fails, the old buffer is still valid and stays in place.
        if (auto* fitted = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen))) chunk->abuf = fitted;
    }
    // A null chunk is stored too, so a clip that does not decode is neither tried nor logged again
    // while its bytes stay the same.
    decoded_[&clip] = {bytes.data(), bytes.size(), chunk};
    return chunk;
}

MixerOutput::Channel MixerOutput::Play(const AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = Decode(clip);
    if (!chunk) return {};
    int index = mixer_.GroupAvailable(-1);
    if (index < 0) {
        // Doubles the channels, from 16 to 32 the first time, and gives the new ones serial 0.
        const int count = mixer_.AllocateChannels(static_cast<int>(serials_.size()) * 2);
        serials_.resize(static_cast<std::size_t>(count), 0);
        index = mixer_.GroupAvailable(-1);
    }
    // The volume goes first so that no sample plays at the channel's previous one.
    if (index >= 0) mixer_.Volume(index, MixVolume(volume));
    // The loop count is of repeats: -1 goes on without end, 0 plays the clip once.
    if (index < 0 || mixer_.PlayChannel(index, chunk, loop ? -1 : 0) < 0) {
        Debug::LogError("cannot play audio clip '" + clip.Name() + "': " + SDL_GetError());
        return {};
    }
    const std::uint64_t serial = nextSerial_++;
    serials_[static_cast<std::size_t>(index)] = serial;
    return {index, serial};
}

bool MixerOutput::Owns(Channel channel) const {
    // A handle {3, 7} stops matching once channel 3 is stamped with 9 by a later play. An empty
    // handle fails on its index of -1.
    return channel.index >= 0 && static_cast<std::size_t>(channel.index) < serials_.size() &&
           serials_[static_cast<std::size_t>(channel.index)] == channel.serial;
}

void MixerOutput::Pause(Channel channel) {
    if (Owns(channel)) mixer_.Pause(channel.index);
}

void MixerOutput::Resume(Channel channel) {
    if (Owns(channel)) mixer_.Resume(channel.index);
}

void MixerOutput::Halt(Channel channel) {
    if (Owns(channel)) mixer_.HaltChannel(channel.index);
}

void MixerOutput::SetVolume(Channel channel, float volume) {
    if (Owns(channel)) mixer_.Volume(channel.index, MixVolume(volume));
}

}  // namespace engine::detail
