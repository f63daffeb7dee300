/*
 * Loads a sound file whole and works out its playing time from the container's headers, without
 * decoding samples. FromFile picks the Ogg or the WAV parser by the leading tag; either one throws
 * a short Fault, which FromFile throws anew with the file's path in front. Both parsers read
 * multi-byte fields through ReadLittleEndian, which throws when a field runs past the end, while
 * HasTag just reports no match there.
 */
#include "engine/assets/AudioClip.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/platform/File.h"
#include "engine/runtime/Fault.h"

namespace engine {

namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint64_t ReadLittleEndian(Bytes bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) throw Fault("the header is cut short");
    std::uint64_t value = 0;
    // Goes from the last byte down to the first, so the bytes 44 AC 00 00 give 0x0000AC44, which
    // is 44100.
    for (std::size_t i = size; i-- > 0;) value = (value << 8) | bytes[offset + i];
    return value;
}

bool HasTag(Bytes bytes, std::size_t offset, std::string_view tag) {
    return offset + tag.size() <= bytes.size() &&
           std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// RIFF chunks; the length is the sample data over the byte rate, or for compressed formats the
// sample count of the "fact" chunk over the sample rate.
float WavLength(Bytes bytes) {
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) throw Fault("not a RIFF WAVE file");
    constexpr std::uint64_t pcm = 1;
    constexpr std::uint64_t ieeeFloat = 3;
    constexpr std::uint64_t extensible = 0xFFFE;
    std::uint64_t format = 0;
    std::uint64_t sampleRate = 0;
    std::uint64_t byteRate = 0;
    std::uint64_t factSamples = 0;
    std::uint64_t dataSize = 0;
    bool hasFormat = false;
    bool hasData = false;
    // The first chunk follows the 12 bytes of RIFF tag, file size and WAVE tag. A pass needs 8
    // bytes left for a chunk's own tag and size.
    for (std::size_t offset = 12; offset + 8 <= bytes.size();) {
        const std::uint64_t size = ReadLittleEndian(bytes, offset + 4, 4);
        const std::size_t body = offset + 8;
        if (HasTag(bytes, offset, "fmt ")) {
            format = ReadLittleEndian(bytes, body, 2);
            sampleRate = ReadLittleEndian(bytes, body + 4, 4);
            byteRate = ReadLittleEndian(bytes, body + 8, 4);
            hasFormat = true;
        } else if (HasTag(bytes, offset, "fact")) {
            factSamples = ReadLittleEndian(bytes, body, 4);
        } else if (HasTag(bytes, offset, "data")) {
            // A streamed file may give no size; the data then runs to the end of the file.
            dataSize = std::min<std::uint64_t>(size, bytes.size() - body);
            hasData = true;
        }
        // Chunks are padded to an even length and the size leaves the pad byte out: a body of 5
        // bytes advances by 6.
        offset = body + static_cast<std::size_t>(size) + (size & 1);
    }
    if (!hasFormat || !hasData || sampleRate == 0 || byteRate == 0) throw Fault("no format or data chunk");
    const bool uncompressed = format == pcm || format == ieeeFloat || format == extensible;
    if (!uncompressed && factSamples > 0) {
        return static_cast<float>(static_cast<double>(factSamples) / static_cast<double>(sampleRate));
    }
    // 176400 data bytes at 88200 bytes per second give 2 seconds. A compressed file without a fact
    // count lands here too and gets its length from the byte rate.
    return static_cast<float>(static_cast<double>(dataSize) / static_cast<double>(byteRate));
}

// The sample rate is in the Vorbis identification header of the first page; the last page's
// granule position counts the samples of the whole stream.
float OggVorbisLength(Bytes bytes) {
    constexpr std::size_t pageHeaderSize = 27;
    if (!HasTag(bytes, 0, "OggS") || bytes.size() < pageHeaderSize) throw Fault("not an Ogg file");
    const std::uint64_t serial = ReadLittleEndian(bytes, 14, 4);
    // Byte 26 counts the entries of the segment table, one byte each, which lies between the page
    // header and the first packet. With one entry the packet starts at 28.
    const std::size_t packet = pageHeaderSize + bytes[26];
    if (packet >= bytes.size() || bytes[packet] != 1 || !HasTag(bytes, packet + 1, "vorbis")) {
        throw Fault("not an Ogg Vorbis stream");
    }
    // Skips the packet type, the "vorbis" tag, the version and the channel count: 1 + 6 + 4 + 1 =
    // 12 bytes.
    const std::uint64_t sampleRate = ReadLittleEndian(bytes, packet + 12, 4);
    if (sampleRate == 0) throw Fault("the Vorbis header gives no sample rate");
    constexpr std::uint64_t noGranule = ~std::uint64_t{0};
    // Searches backwards from the last offset where a whole page header fits: 73 in a file of 100
    // bytes. The size check at the top keeps this subtraction from wrapping.
    for (std::size_t offset = bytes.size() - pageHeaderSize + 1; offset-- > 0;) {
        if (!HasTag(bytes, offset, "OggS") || ReadLittleEndian(bytes, offset + 14, 4) != serial) continue;
        const std::uint64_t granule = ReadLittleEndian(bytes, offset + 6, 8);
        // A granule position of all ones means that no packet ends on this page, so an earlier
        // page has to give the count.
        if (granule == noGranule) continue;
        return static_cast<float>(static_cast<double>(granule) / static_cast<double>(sampleRate));
    }
    throw Fault("no page gives the stream's length");
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string name) {
    const std::string text = File::ReadAllText(file);
    std::vector<std::uint8_t> data(text.begin(), text.end());
    const Bytes bytes(data);
    float length = 0.0f;
    try {
        length = HasTag(bytes, 0, "OggS") ? OggVorbisLength(bytes) : WavLength(bytes);
    } catch (const Fault& error) {
        throw Fault("audio clip '" + file.string() + "': " + error.what());
    }
    return std::unique_ptr<AudioClip>(new AudioClip(std::move(name), length, std::move(data)));
}

}  // namespace engine
