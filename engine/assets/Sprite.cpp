/*
 * Makes sprites whose size, border and id are known before their pixels are decoded. A sprite from
 * a file reads the PNG's size and an optional border file when it is made, and Decode reads the
 * pixels from the stored path on each call. A blank sprite has no path, so it holds a white
 * surface of its own and Decode hands out copies.
 */
#include "engine/assets/Sprite.h"

#include <SDL.h>

#include <atomic>
#include <string_view>

#include "engine/platform/File.h"
#include "engine/platform/PngFile.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/JsonText.h"

namespace engine {

namespace {

std::uint64_t NextSpriteId() {
    // Atomic, so sprites made on different threads still get different ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

/// The border a "<name>.meta" file gives: {"border": {"left": 28, "bottom": 28, "right": 28, "top": 28}},
/// sides left out are 0; the two sides of an axis fit in the sprite.
SpriteBorder ReadBorder(const std::filesystem::path& file, int width, int height) {
    SpriteBorder border;
    try {
        const json::Json document = json::Parse(File::ReadAllText(file));
        const json::Json& sides = document.at("border");
        const auto side = [&](const char* key) {
            const int pixels = sides.value(key, 0);
            if (pixels < 0) throw Fault(std::string("the ") + key + " border is negative");
            return static_cast<float>(pixels);
        };
        // The order must match the fields of SpriteBorder, since the values are assigned by
        // position: left, bottom, right, top.
        border = {side("left"), side("bottom"), side("right"), side("top")};
    } catch (const json::Json::exception& error) {
        throw Fault("sprite border '" + file.string() + "' does not read: " + error.what());
    } catch (const Fault& fault) {
        // The negative-side fault thrown in the lambda knows only the side, so the file's path is
        // added here.
        throw Fault("sprite border '" + file.string() + "': " + fault.what());
    }
    // Borders that just meet are accepted: 28 + 28 fits a sprite 56 pixels wide but not one 55
    // wide.
    if (border.left + border.right > static_cast<float>(width) ||
        border.bottom + border.top > static_cast<float>(height)) {
        throw Fault("sprite border '" + file.string() + "' is wider than its sprite");
    }
    return border;
}

}  // namespace

void Sprite::SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Sprite::Sprite(std::string name, int width, int height)
    : name_(std::move(name)), id_(NextSpriteId()), width_(width), height_(height) {}

std::unique_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file, std::string name) {
    const auto [width, height] = ReadPngSize(file);
    std::unique_ptr<Sprite> sprite(new Sprite(std::move(name), width, height));
    sprite->file_ = file;
    std::filesystem::path borderFile = file;
    borderFile.replace_extension(".meta");
    // Without a border file the border keeps its default of four zeros, which IsEmpty reports as
    // empty.
    if (File::Exists(borderFile)) sprite->border_ = ReadBorder(borderFile, width, height);
    return sprite;
}

std::unique_ptr<Sprite> Sprite::Blank(std::string name, int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw Fault(std::string("cannot make a blank sprite: ") + SDL_GetError());
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    std::unique_ptr<Sprite> sprite(new Sprite(std::move(name), width, height));
    // Holding a surface is what makes Decode copy instead of reading a file, as file_ stays empty
    // here.
    sprite->pixels_ = std::move(surface);
    return sprite;
}

Sprite::SurfacePtr Sprite::Decode(int width, int height) const {
    if (pixels_) {
        // The caller owns and may change what it gets, so the sprite's own surface is never handed
        // out. The requested size is not applied to it.
        SurfacePtr copy(SDL_DuplicateSurface(pixels_.get()));
        if (!copy) throw Fault("cannot copy sprite '" + name_ + "': " + SDL_GetError());
        return copy;
    }
    return SurfacePtr(ReadPng(file_, PngOrder::bgra, SDL_Point{width, height}));
}

}  // namespace engine
