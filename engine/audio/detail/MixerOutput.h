#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {
class AudioClip;
}

namespace engine::detail {

class MixerLibrary;

/// The SDL_mixer device: each clip decoded once from its bytes, each played clip on a channel of its own,
/// more channels opened when every one is busy.
class MixerOutput {
public:
    /// A channel as one play had it; once the channel serves another play, calls on it do nothing.
    struct Channel {
        int index = -1;
        std::uint64_t serial = 0;
    };

    /// Opens the default audio device; throws `Fault` when there is none.
    MixerOutput();
    ~MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    /// The channel now playing the clip; an empty one (logged) when the clip does not decode or play.
    Channel Play(const AudioClip& clip, bool loop, float volume);
    void Pause(Channel channel);
    void Resume(Channel channel);
    void Halt(Channel channel);
    void SetVolume(Channel channel, float volume);

private:
    struct Decoded {
        const std::uint8_t* bytes;
        std::size_t size;
        Mix_Chunk* chunk;  // null: the bytes do not decode
    };

    Mix_Chunk* Decode(const AudioClip& clip);
    bool Owns(Channel channel) const;

    const MixerLibrary& mixer_;
    std::unordered_map<const AudioClip*, Decoded> decoded_;
    std::vector<std::uint64_t> serials_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine::detail
