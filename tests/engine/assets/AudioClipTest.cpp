/*
 * Writes small audio files byte by byte and checks the length that AudioClip reads from their
 * headers, without decoding any sound. The cases run from plain and compressed WAV to Ogg Vorbis,
 * then to files whose header gives no length and which must be refused.
 */
#include "engine/assets/AudioClip.h"

#include <gtest/gtest.h>

#include "tests/support/AssetFolder.h"

namespace {

using quintile::test::AssetFolder;
using quintile::test::WavBytes;

// One file and the length expected of it; the fault cases put 0 in seconds and do not check it.
struct HeaderCase {
    const char* label;
    std::vector<std::uint8_t> bytes;
    float seconds;
};

class AudioClipTest : public testing::Test {
protected:
    std::unique_ptr<engine::AudioClip> Read(const std::vector<std::uint8_t>& bytes, const char* extension = ".wav") {
        const auto file = folder.Root() / (std::string("clip") + extension);
        // The cases of a test share one file name, so each call overwrites the file of the one
        // before.
        AssetFolder::WriteBytes(file, bytes);
        return engine::AudioClip::FromFile(file, "clip");
    }

    AssetFolder folder;
};

TEST_F(AudioClipTest, LengthComesFromTheWavHeader) {
    constexpr std::uint16_t imaAdpcm = 0x11;
    // Plain samples give data bytes / bytes per second: 16-bit stereo at 44100 Hz takes 176400
    // bytes a second, so 44100 bytes last 0.25 s. The 3-byte LIST chunk is followed by a padding
    // byte, which has to be skipped to find the data. The compressed case ignores its 1000 data
    // bytes and uses the fact chunk: 44100 samples / 22050 Hz = 2 s.
    const HeaderCase cases[] = {
        {"16-bit stereo", WavBytes().Format(1, 2, 44100, 16).Data(44100 * 4 / 4).Bytes(), 0.25f},
        {"8-bit mono", WavBytes().Format(1, 1, 8000, 8).Data(12000).Bytes(), 1.5f},
        {"odd chunk before the data", WavBytes().Format(1, 1, 8000, 8).Chunk("LIST", 3).Data(4000).Bytes(), 0.5f},
        {"compressed, counted by its fact chunk",
         WavBytes().Format(imaAdpcm, 2, 22050, 4).Fact(22050 * 2).Data(1000).Bytes(), 2.0f},
    };
    for (const auto& [label, bytes, seconds] : cases) {
        const auto clip = Read(bytes);
        EXPECT_NEAR(clip->Length(), seconds, 1e-4f) << label;
        EXPECT_EQ(clip->Data(), bytes) << label << ": the encoded file is kept whole for the back end";
    }
}

TEST_F(AudioClipTest, LengthOfAnOggVorbisFileComesFromItsLastPage) {
    const auto clip = engine::AudioClip::FromFile(AssetFolder::Data("tone.ogg"), "tone");
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-4f);
}

TEST_F(AudioClipTest, FileWithoutAReadableHeaderIsAFault) {
    const std::vector<std::uint8_t> wav = WavBytes().Format(1, 1, 8000, 8).Data(800).Bytes();
    // 20 bytes cover the 12-byte RIFF header and the 8-byte head of the format chunk, but none of
    // its fields.
    const std::vector<std::uint8_t> cutWav(wav.begin(), wav.begin() + 20);
    // A well-formed start of an Ogg page: a 27-byte header announcing one segment, whose length
    // 0x13 is the 19 bytes of "OpusHead" and its 11 zeros. The container is right and the codec is
    // not.
    const std::string opus = "OggS" + std::string(22, '\0') + '\x01' + '\x13' + "OpusHead" + std::string(11, '\0');
    const HeaderCase cases[] = {
        {"cut inside the format chunk", cutWav, 0},
        {"no data chunk", WavBytes().Format(1, 1, 8000, 8).Bytes(), 0},
        {"not audio at all", {'h', 'e', 'l', 'l', 'o'}, 0},
        {"Ogg without Vorbis", std::vector<std::uint8_t>(opus.begin(), opus.end()), 0},
    };
    for (const auto& [label, bytes, seconds] : cases) EXPECT_THROW(Read(bytes), engine::Fault) << label;
}

}  // namespace
