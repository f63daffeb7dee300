#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound clip: its length read from the file's header and the encoded bytes of the file (WAV or
/// Ogg Vorbis), which the audio back end decodes for the device it opens.
class AudioClip {
public:
    /// Throws `Fault` when the file cannot be read or its header does not give a length.
    static std::unique_ptr<AudioClip> FromFile(const std::filesystem::path& file, std::string name);

    const std::string& Name() const { return name_; }
    /// Seconds.
    float Length() const { return length_; }
    const std::vector<std::uint8_t>& Data() const { return data_; }

private:
    AudioClip(std::string name, float length, std::vector<std::uint8_t> data)
        : name_(std::move(name)), length_(length), data_(std::move(data)) {}

    std::string name_;
    float length_;
    std::vector<std::uint8_t> data_;
};

}  // namespace engine
