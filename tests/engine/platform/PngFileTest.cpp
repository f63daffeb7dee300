/*
 * Checks ReadPng, ReadPngSize and WritePng on small images whose samples are known. For reading,
 * RawPng writes files through libpng and PixelAt compares the decoded pixels. For writing, the
 * result is read back with ReadPng and also unpacked by zlib in InflatedImageData, so that a
 * mistake shared by the engine's writer and reader cannot hide. Reading fails with a Fault that
 * names the file, while WritePng returns false and leaves the reason in SDL's error text.
 */
#include "engine/platform/PngFile.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/File.h"
#include "engine/runtime/Fault.h"
#include "tests/support/AssetFolder.h"

namespace {

// Lets a unique_ptr return the surface to SDL, also when a failed ASSERT leaves the test early.
struct SurfaceRelease {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceRelease>;

using Rgba = std::array<std::uint8_t, 4>;

// Gives the four bytes of a pixel in memory order, whatever the surface calls them. Rows lie pitch
// bytes apart, which may be more than four times the width. The surface must have four bytes a
// pixel, and the position must lie inside it.
Rgba PixelAt(const SDL_Surface& image, int x, int y) {
    const auto* pixel = static_cast<const std::uint8_t*>(image.pixels) + y * image.pitch + x * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

/// A PNG as other programs write it, in any colour type, depth and interlacing; `rows` are the file's own
/// samples, big-endian at 16 bits.
struct RawPng {
    int colorType;
    int bitDepth;
    bool interlaced;
    // An empty palette writes no palette chunk; files of the palette colour type need one.
    std::vector<png_color> palette;
    // One alpha for each palette entry from the first on; entries past the end of the list count
    // as opaque.
    std::vector<png_byte> paletteAlpha;
    std::vector<std::vector<png_byte>> rows;
    // For grey or RGB files without alpha: the one colour that reads as fully clear. It goes into
    // the same kind of chunk as paletteAlpha, so a file uses one or the other.
    std::optional<png_color_16> transparent = std::nullopt;
    // The filters libpng may choose from for each row. A single flag forces that filter on the
    // whole file.
    int filters = PNG_ALL_FILTERS;

    // The height is the number of rows, and each row must hold all the samples of width pixels,
    // since libpng reads that many bytes from it. It has to return void, because ASSERT_NE and
    // FAIL leave the function with a plain return.
    void Write(const std::filesystem::path& file, int width) const {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        // libpng reports an error by jumping back to this point, where setjmp then returns a value
        // other than zero. It has to stand before the calls that can fail in that way.
        if (setjmp(png_jmpbuf(png))) FAIL() << "libpng could not write the sample";
        png_init_io(png, out);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(rows.size()), bitDepth,
                     colorType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                     PNG_FILTER_TYPE_BASE);
        if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (!paletteAlpha.empty())
            png_set_tRNS(png, info, paletteAlpha.data(), static_cast<int>(paletteAlpha.size()), nullptr);
        if (transparent) png_set_tRNS(png, info, nullptr, 0, &*transparent);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
        // libpng keeps the address of this list and reads the rows through it, so the list must
        // live until png_write_png has returned.
        std::vector<png_bytep> pointers;
        // libpng takes rows as writable even when it only reads them, hence the cast.
        for (const auto& row : rows) pointers.push_back(const_cast<png_bytep>(row.data()));
        png_set_rows(png, info, pointers.data());
        // Writes header, rows and end in one call, without changing the samples on the way.
        png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
    }
};

TEST(PngFileTest, EveryColourTypeDepthAndInterlacingReadsAsEightBitRgbaOrBgra) {
    // Each file is two pixels wide and one high. Where a file has no alpha, 255 is filled in, and
    // grey is repeated in all three colours. In png_color_16 the order is index, red, green, blue,
    // grey, so {0, 40, 50, 60, 0} clears the second pixel. The palette row {1, 0} picks the second
    // entry first. At 16 bits the sample 10, 1 stands for 2561, of which the high byte 10 is kept.
    const struct {
        const char* name;
        RawPng file;
        Rgba first;
        Rgba second;
    } cases[] = {
        {"RGBA",
         {PNG_COLOR_TYPE_RGBA, 8, false, {}, {}, {{10, 20, 30, 40, 50, 60, 70, 80}}},
         {10, 20, 30, 40},
         {50, 60, 70, 80}},
        {"RGB, opaque",
         {PNG_COLOR_TYPE_RGB, 8, false, {}, {}, {{10, 20, 30, 40, 50, 60}}},
         {10, 20, 30, 255},
         {40, 50, 60, 255}},
        {"RGB with a see-through colour",
         {PNG_COLOR_TYPE_RGB, 8, false, {}, {}, {{10, 20, 30, 40, 50, 60}}, png_color_16{0, 40, 50, 60, 0}},
         {10, 20, 30, 255},
         {40, 50, 60, 0}},
        {"grey", {PNG_COLOR_TYPE_GRAY, 8, false, {}, {}, {{7, 200}}}, {7, 7, 7, 255}, {200, 200, 200, 255}},
        {"grey and alpha",
         {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {}, {}, {{7, 100, 200, 0}}},
         {7, 7, 7, 100},
         {200, 200, 200, 0}},
        {"palette, the second entry see-through",
         {PNG_COLOR_TYPE_PALETTE, 8, false, {{1, 2, 3}, {4, 5, 6}}, {255, 0}, {{1, 0}}},
         {4, 5, 6, 0},
         {1, 2, 3, 255}},
        {"16-bit RGBA, high bytes kept",
         {PNG_COLOR_TYPE_RGBA, 16, false, {}, {}, {{10, 1, 20, 2, 30, 3, 40, 4, 50, 5, 60, 6, 70, 7, 80, 8}}},
         {10, 20, 30, 40},
         {50, 60, 70, 80}},
        {"interlaced RGBA",
         {PNG_COLOR_TYPE_RGBA, 8, true, {}, {}, {{10, 20, 30, 40, 50, 60, 70, 80}}},
         {10, 20, 30, 40},
         {50, 60, 70, 80}},
    };
    quintile::test::AssetFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = folder.Root() / "sample.png";
        c.file.Write(file, 2);
        const Surface image(engine::ReadPng(file));
        // RGBA32 names the order of bytes in memory, red first, on any machine, which is what
        // PixelAt relies on.
        ASSERT_EQ(image->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
        ASSERT_EQ(image->w, 2);
        ASSERT_EQ(image->h, 1);
        EXPECT_EQ(PixelAt(*image, 0, 0), c.first);
        EXPECT_EQ(PixelAt(*image, 1, 0), c.second);
        EXPECT_EQ(engine::ReadPngSize(file), (std::pair{2, 1}));

        // The renderers' order: blue first, the same colours.
        const Surface swapped(engine::ReadPng(file, engine::PngOrder::bgra));
        // ARGB8888 names a packed 32-bit number with alpha at the top, so on a little-endian
        // machine its bytes lie in memory as blue, green, red, alpha.
        ASSERT_EQ(swapped->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
        const auto bgra = [](Rgba rgba) { return Rgba{rgba[2], rgba[1], rgba[0], rgba[3]}; };
        EXPECT_EQ(PixelAt(*swapped, 0, 0), bgra(c.first));
        EXPECT_EQ(PixelAt(*swapped, 1, 0), bgra(c.second));
    }
}

// The game's own sprites are unfiltered, but any other writer filters rows; each filter predicts from the
// pixel to the left, the one above or both.
TEST(PngFileTest, EveryRowFilterReadsBackItsSamples) {
    // Nine pixels make rows of 27 or 36 bytes, neither a multiple of 8 or 16, so a reader that
    // works in blocks has a remainder to handle. Several rows are needed because the first has
    // nothing above it to predict from.
    constexpr int width = 9;
    constexpr int height = 4;
    const struct {
        const char* name;
        int filter;
    } filters[] = {{"none", PNG_FILTER_NONE},
                   {"sub", PNG_FILTER_SUB},
                   {"up", PNG_FILTER_UP},
                   {"average", PNG_FILTER_AVG},
                   {"paeth", PNG_FILTER_PAETH}};
    quintile::test::AssetFolder folder;
    for (const int colorType : {PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGBA}) {
        const int channels = colorType == PNG_COLOR_TYPE_RGBA ? 4 : 3;
        RawPng png{colorType, 8, false, {}, {}, {}};
        for (int y = 0; y < height; ++y) {
            auto& row = png.rows.emplace_back();
            // The pattern changes with both column and row, so a prediction from the wrong
            // neighbour gives a wrong sample. Byte 1 is 37 in row 0 and (37 + 91) ^ 1 = 129 in row
            // 1.
            for (int i = 0; i < width * channels; ++i)
                row.push_back(static_cast<png_byte>((i * 37 + y * 91) ^ (i * y)));
        }
        // Looks the pixel up in the samples as they were given to the file, with 255 for the alpha
        // that RGB lacks.
        const auto expected = [&](int x, int y) {
            const png_byte* sample = png.rows[static_cast<std::size_t>(y)].data() + x * channels;
            return Rgba{sample[0], sample[1], sample[2], channels == 4 ? sample[3] : png_byte{255}};
        };
        for (const auto& filter : filters) {
            SCOPED_TRACE(std::string(filter.name) + (channels == 4 ? " RGBA" : " RGB"));
            // Leaves libpng this filter alone, so the row filter under test is sure to be the one
            // in the file.
            png.filters = filter.filter;
            const std::filesystem::path file = folder.Root() / "filtered.png";
            png.Write(file, width);
            const Surface image(engine::ReadPng(file));
            const Surface swapped(engine::ReadPng(file, engine::PngOrder::bgra));
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const Rgba want = expected(x, y);
                    ASSERT_EQ(PixelAt(*image, x, y), want) << x << "," << y;
                    ASSERT_EQ(PixelAt(*swapped, x, y), (Rgba{want[2], want[1], want[0], want[3]})) << x << "," << y;
                }
            }
        }
    }
}

// Halved, each pixel of the result lies midway between four of the file's, as a linear filter samples it;
// a file of another kind comes back whole, for the caller to scale.
TEST(PngFileTest, TheGamesKindOfFileReadsAtASmallerSizeAndAnotherWhole) {
    quintile::test::AssetFolder folder;
    const std::filesystem::path file = folder.Root() / "sprite.png";
    RawPng png{PNG_COLOR_TYPE_RGBA, 8, false, {}, {}, {}};
    // The left four pixels hold 0, 100, 200 and 100 in every channel, whose mean is 400 / 4 = 100,
    // a value that picking the top left pixel would miss. The right four are alike, so they must
    // come through unchanged and show if anything leaks over from the left.
    png.rows = {{0, 0, 0, 0, 100, 100, 100, 100, 10, 20, 30, 40, 10, 20, 30, 40},
                {200, 200, 200, 200, 100, 100, 100, 100, 10, 20, 30, 40, 10, 20, 30, 40}};
    png.Write(file, 4);
    const Surface halved(engine::ReadPng(file, engine::PngOrder::rgba, SDL_Point{2, 1}));
    ASSERT_EQ(halved->w, 2);
    ASSERT_EQ(halved->h, 1);
    EXPECT_EQ(PixelAt(*halved, 0, 0), (Rgba{100, 100, 100, 100}));
    EXPECT_EQ(PixelAt(*halved, 1, 0), (Rgba{10, 20, 30, 40}));
    // The smaller size and the other byte order are asked for together, so the halving must also
    // work on swapped channels: 10, 20, 30 becomes 30, 20, 10.
    const Surface swapped(engine::ReadPng(file, engine::PngOrder::bgra, SDL_Point{2, 1}));
    EXPECT_EQ(PixelAt(*swapped, 1, 0), (Rgba{30, 20, 10, 40}));

    // Interlacing is all that changes, and it is enough to get the whole 4 by 2 image back. The
    // size asked for is therefore a wish, and a caller must look at the surface's own width and
    // height.
    png.interlaced = true;
    png.Write(file, 4);
    const Surface whole(engine::ReadPng(file, engine::PngOrder::rgba, SDL_Point{2, 1}));
    EXPECT_EQ(whole->w, 4);
    EXPECT_EQ(whole->h, 2);
}

TEST(PngFileTest, AFileThatIsNotAWholePngIsAFaultNamingIt) {
    quintile::test::AssetFolder folder;
    const std::filesystem::path whole = folder.Root() / "whole.png";
    quintile::test::AssetFolder::WritePng(whole, 64, 64);
    std::string bytes(std::filesystem::file_size(whole), '\0');
    std::FILE* in = std::fopen(whole.c_str(), "rb");
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), in), bytes.size());
    std::fclose(in);
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"cut", bytes.substr(0, bytes.size() / 2)},
        {"not a PNG", "GIF89a and more"},
        {"a damaged pixel chunk",
         [&] {
             std::string damaged = bytes;
             // XOR with a value other than zero is sure to change the byte, whatever it was.
             damaged[damaged.size() / 2] ^= 0x5A;
             return damaged;
         }()},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = folder.Root() / (std::string(c.name) + ".png");
        quintile::test::AssetFolder::WriteText(file, c.content);
        try {
            // Should the read succeed, the surface is freed here and the next line reports the
            // failure.
            SDL_FreeSurface(engine::ReadPng(file));
            ADD_FAILURE() << c.name << " read";
        } catch (const engine::Fault& fault) {
            // The message must contain the path, so that a log tells which of many images is bad.
            EXPECT_NE(std::string(fault.what()).find(file.string()), std::string::npos) << c.name;
        }
    }
    EXPECT_THROW(engine::ReadPng(folder.Root() / "missing.png"), engine::Fault);
}

/// The image data of a PNG file inflated by zlib itself, which checks the stream's sum (the engine's reader
/// leaves that to the chunk checksums); every chunk's checksum is checked on the way.
std::string InflatedImageData(const std::filesystem::path& file, std::size_t size) {
    const std::string bytes = engine::File::ReadAllText(file);
    // PNG stores its numbers with the highest byte first. Reading with at() throws if a broken
    // length leads past the end of the file, instead of reading beyond it.
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
        return value;
    };
    std::string stream;
    // The chunks begin after the 8-byte signature. Each has a 4-byte length, a 4-byte type, the
    // data and a 4-byte checksum, so the data starts at 8 and the whole takes 12 bytes more than
    // its length.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = number(at);
        const auto* typed = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        // The checksum covers the type and the data but not the length, hence length + 4 bytes
        // from the type on.
        EXPECT_EQ(crc32(0, typed, length + 4), number(at + 8 + length)) << bytes.substr(at + 4, 4);
        // The image data may be split over several chunks, which make one zlib stream only when
        // joined in file order.
        if (bytes.compare(at + 4, 4, "IDAT") == 0) stream += bytes.substr(at + 8, length);
        at += 12 + length;
    }
    std::string inflated(size, '\0');
    // Goes in as the room available and comes back as the number of bytes unpacked, to which the
    // string is then cut.
    uLongf inflatedSize = size;
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &inflatedSize,
                         reinterpret_cast<const Bytef*>(stream.data()), stream.size()),
              Z_OK);
    inflated.resize(inflatedSize);
    return inflated;
}

TEST(PngFileTest, EveryPixelComesBackAsWrittenFromEitherFormAtEitherPacking) {
    // An odd width, so rows are no multiple of any block size; and a frame tall enough to be packed in bands.
    for (const auto& [width, height] : {std::pair{37, 5}, std::pair{301, 257}}) {
        // RGBA as it is, and a renderer's frame (blue, green, red, unused) written opaque as RGB.
        for (const Uint32 format : {Uint32{SDL_PIXELFORMAT_RGBA32}, Uint32{SDL_PIXELFORMAT_RGB888}}) {
            const bool opaque = format == SDL_PIXELFORMAT_RGB888;
            Surface frame(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
            auto* bytes = static_cast<std::uint8_t*>(frame->pixels);
            std::string unfiltered;
            std::vector<std::uint8_t> expected;
            for (int y = 0; y < frame->h; ++y) {
                // In the unpacked stream each row starts with a byte naming its filter, and 0
                // means none. The comparison below thus also requires the writer to leave rows
                // unfiltered. At 37 by 5 in RGBA the stream has 5 * (1 + 148) = 745 bytes.
                unfiltered += '\0';
                for (int x = 0; x < frame->w; ++x) {
                    std::uint8_t* pixel = bytes + y * frame->pitch + x * 4;
                    // Neighbouring bytes differ in every direction, the unused one included. The
                    // first pixel of row 1 holds 31, 38, 45, 52; in the renderer's form this must
                    // read back as 45, 38, 31, 255, so a fourth byte taken for alpha would show.
                    for (int channel = 0; channel < 4; ++channel)
                        pixel[channel] = static_cast<std::uint8_t>((x * 4 + channel) * 7 + y * 31);
                    const Rgba rgba =
                        opaque ? Rgba{pixel[2], pixel[1], pixel[0], 255} : Rgba{pixel[0], pixel[1], pixel[2], pixel[3]};
                    expected.insert(expected.end(), rgba.begin(), rgba.end());
                    // An opaque frame has three bytes a pixel in the file, although reading gives
                    // four again.
                    unfiltered.append(reinterpret_cast<const char*>(rgba.data()), opaque ? 3 : 4);
                }
            }
            quintile::test::AssetFolder folder;
            // The packing may change how the data is compressed, but not the pixels or the
            // unpacked stream, so both are held to the same expectations. The second pass writes
            // over the file of the first.
            for (const engine::PngPacking packing : {engine::PngPacking::Quick, engine::PngPacking::Small}) {
                const std::string what = std::to_string(width) + "x" + std::to_string(height) +
                                         (opaque ? " RGB888" : " RGBA") +
                                         (packing == engine::PngPacking::Quick ? " quick" : " small");
                const std::string file = (folder.Root() / "frame.png").string();
                ASSERT_TRUE(engine::WritePng(*frame, file.c_str(), packing)) << SDL_GetError();

                const Surface read(engine::ReadPng(file));
                ASSERT_EQ(read->w, frame->w) << what;
                ASSERT_EQ(read->h, frame->h) << what;
                for (int y = 0; y < frame->h; ++y) {
                    // Compared row by row because the surface may pad its rows up to the pitch,
                    // while the expected pixels lie without gaps.
                    EXPECT_EQ(std::memcmp(static_cast<std::uint8_t*>(read->pixels) + y * read->pitch,
                                          expected.data() + static_cast<std::size_t>(y * frame->w) * 4,
                                          static_cast<std::size_t>(frame->w) * 4),
                              0)
                        << what << ", row " << y;
                }
                // One byte more room than expected lets a stream that is a byte too long unpack
                // and show in the comparison; a still longer one fails in uncompress itself.
                EXPECT_EQ(InflatedImageData(file, unfiltered.size() + 1), unfiltered) << what;
            }
        }
    }
}

TEST(PngFileTest, AFrameThatCannotBeWrittenLeavesNoFileAndSaysWhy) {
    quintile::test::AssetFolder folder;
    Surface rgba(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24));
    // One case fails on the file and the other on the pixel format, so both ways out of WritePng
    // must keep the same promise.
    const struct {
        const char* name;
        SDL_Surface* frame;
        std::filesystem::path file;
    } cases[] = {
        {"a folder that is not there", rgba.get(), folder.Root() / "missing" / "frame.png"},
        {"pixels that are not RGBA", rgb.get(), folder.Root() / "rgb.png"},
    };
    for (const auto& c : cases) {
        // Clears any earlier message, so a text found afterwards was left by this call.
        SDL_ClearError();
        EXPECT_FALSE(engine::WritePng(*c.frame, c.file.c_str(), engine::PngPacking::Quick)) << c.name;
        // A failed write must not leave a file behind that could later pass for an image.
        EXPECT_FALSE(std::filesystem::exists(c.file)) << c.name;
        EXPECT_STRNE(SDL_GetError(), "") << c.name;
    }
}

}  // namespace
