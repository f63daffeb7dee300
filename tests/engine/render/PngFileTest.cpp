/*
 * Writes SDL surfaces to PNG files and checks the result: with either packing the pixels read back
 * through SDL_image match byte for byte, and a failed write returns false, leaves no file and sets
 * the SDL error.
 */
#include "engine/render/detail/PngFile.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/AssetFolder.h"

namespace {

struct SurfaceRelease {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceRelease>;

TEST(PngFileTest, EveryPixelAndItsAlphaComeBackAsWrittenAtEitherPacking) {
    // An odd width, so rows that are not a multiple of any block size are written whole.
    Surface frame(SDL_CreateRGBSurfaceWithFormat(0, 37, 5, 32, SDL_PIXELFORMAT_RGBA32));
    auto* bytes = static_cast<std::uint8_t*>(frame->pixels);
    // The bytes step by 7 along a row and by 31 between rows, wrapping at 256, so alpha varies as
    // well: the first pixel of row 1 has alpha 3 * 7 + 31 = 52.
    for (int y = 0; y < frame->h; ++y) {
        for (int x = 0; x < frame->w * 4; ++x) bytes[y * frame->pitch + x] = static_cast<std::uint8_t>(x * 7 + y * 31);
    }
    quintile::test::AssetFolder folder;
    for (const engine::detail::PngPacking packing :
         {engine::detail::PngPacking::Quick, engine::detail::PngPacking::Small}) {
        const std::string file = (folder.Root() / "frame.png").string();
        ASSERT_TRUE(engine::detail::WritePng(*frame, file.c_str(), packing)) << SDL_GetError();

        Surface loaded(IMG_Load(file.c_str()));
        ASSERT_TRUE(loaded) << IMG_GetError();
        // The loader picks its own pixel format, so the image is brought to the frame's before
        // bytes are compared.
        Surface read(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_EQ(read->w, frame->w);
        ASSERT_EQ(read->h, frame->h);
        // Rows are compared one at a time over 37 * 4 = 148 bytes, because each surface has its
        // own pitch and padding after the pixels means nothing.
        for (int y = 0; y < frame->h; ++y) {
            EXPECT_EQ(std::memcmp(static_cast<std::uint8_t*>(read->pixels) + y * read->pitch, bytes + y * frame->pitch,
                                  static_cast<std::size_t>(frame->w) * 4),
                      0)
                << "row " << y;
        }
    }
}

TEST(PngFileTest, AFrameThatCannotBeWrittenLeavesNoFileAndSaysWhy) {
    quintile::test::AssetFolder folder;
    Surface rgba(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24));
    // In the second case the folder exists, so the pixel format is what has to make the write
    // fail.
    const struct {
        const char* name;
        SDL_Surface* frame;
        std::filesystem::path file;
    } cases[] = {
        {"a folder that is not there", rgba.get(), folder.Root() / "missing" / "frame.png"},
        {"pixels that are not RGBA", rgb.get(), folder.Root() / "rgb.png"},
    };
    for (const auto& c : cases) {
        // Without this, an error left by an earlier call would satisfy the last check.
        SDL_ClearError();
        EXPECT_FALSE(engine::detail::WritePng(*c.frame, c.file.c_str(), engine::detail::PngPacking::Quick)) << c.name;
        EXPECT_FALSE(std::filesystem::exists(c.file)) << c.name;
        EXPECT_STRNE(SDL_GetError(), "") << c.name;
    }
}

}  // namespace
