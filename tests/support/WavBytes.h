/*
 * Builds WAVE files in memory for header tests. Calls chain and append chunks in the order they
 * are made, with nothing checked, so odd or incomplete files can be built too. `Bytes` fills in
 * the overall size at the end.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quintile::test {

/// Builds the bytes of a RIFF WAVE file chunk by chunk, for tests of clip headers.
class WavBytes {
public:
    // The question marks hold the place of the RIFF size at offsets 4 to 7, which `Bytes`
    // overwrites.
    WavBytes() { Append("RIFF????WAVE"); }

    WavBytes& Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t sampleRate, std::uint16_t bits) {
        // Bytes per frame across the channels: 2 channels of 16 bits give 2 * 16 / 8 = 4, and at
        // 44100 Hz a byte rate of 176400.
        const auto blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
        Append("fmt ");
        Append32(16);
        Append16(tag);
        Append16(channels);
        Append32(sampleRate);
        Append32(sampleRate * blockAlign);
        Append16(blockAlign);
        Append16(bits);
        return *this;
    }
    /// A chunk of `size` zero bytes, padded to an even size as RIFF requires.
    WavBytes& Chunk(std::string_view id, std::uint32_t size) {
        Append(id);
        Append32(size);
        // The pad byte is not counted in the size field: a size of 3 writes 3 but appends 4 bytes.
        bytes_.resize(bytes_.size() + size + (size & 1));
        return *this;
    }
    WavBytes& Fact(std::uint32_t samples) {
        Append("fact");
        Append32(4);
        Append32(samples);
        return *this;
    }
    WavBytes& Data(std::uint32_t size) { return Chunk("data", size); }

    std::vector<std::uint8_t> Bytes() const {
        // Patches a copy, so the builder can take more chunks and be asked again.
        std::vector<std::uint8_t> bytes = bytes_;
        // RIFF counts what follows the id and the size field, hence 8 less than the whole; a bare
        // header of 12 bytes gives 4.
        const auto riffSize = static_cast<std::uint32_t>(bytes.size() - 8);
        for (int i = 0; i < 4; ++i)
            bytes[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(riffSize >> (8 * i));
        return bytes;
    }

private:
    void Append(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }
    void Append16(std::uint16_t value) {
        bytes_.push_back(static_cast<std::uint8_t>(value));
        bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    // Low half first, and low byte first within it, as RIFF numbers are little-endian: 16 becomes
    // 10 00 00 00 in hex.
    void Append32(std::uint32_t value) {
        Append16(static_cast<std::uint16_t>(value));
        Append16(static_cast<std::uint16_t>(value >> 16));
    }

    std::vector<std::uint8_t> bytes_;
};

}  // namespace quintile::test
