#include "engine/assets/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <atomic>
#include <fstream>
#include <string_view>

#include "engine/platform/File.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/JsonText.h"

namespace engine {

namespace {

std::uint64_t NextSpriteId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

/// The width and height a PNG file's header gives: its signature, then the image header chunk first.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    using namespace std::string_view_literals;
    constexpr std::string_view signatureAndHeader = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
    // Beyond any sprite a texture can hold; a header claiming more is broken.
    constexpr std::uint32_t largest = 16384;
    std::array<unsigned char, 24> bytes{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in || std::string_view(reinterpret_cast<const char*>(bytes.data()), 16) != signatureAndHeader) {
        throw Fault("'" + file.string() + "' is not a PNG image");
    }
    const std::uint32_t width = BigEndian(&bytes[16]);
    const std::uint32_t height = BigEndian(&bytes[20]);
    if (width == 0 || height == 0 || width > largest || height > largest) {
        throw Fault("PNG image '" + file.string() + "' has a broken size");
    }
    return {static_cast<int>(width), static_cast<int>(height)};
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
        border = {side("left"), side("bottom"), side("right"), side("top")};
    } catch (const json::Json::exception& error) {
        throw Fault("sprite border '" + file.string() + "' does not read: " + error.what());
    } catch (const Fault& fault) {
        throw Fault("sprite border '" + file.string() + "': " + fault.what());
    }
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
    const auto [width, height] = PngSize(file);
    std::unique_ptr<Sprite> sprite(new Sprite(std::move(name), width, height));
    sprite->file_ = file;
    std::filesystem::path borderFile = file;
    borderFile.replace_extension(".meta");
    if (File::Exists(borderFile)) sprite->border_ = ReadBorder(borderFile, width, height);
    return sprite;
}

std::unique_ptr<Sprite> Sprite::Blank(std::string name, int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw Fault(std::string("cannot make a blank sprite: ") + SDL_GetError());
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    std::unique_ptr<Sprite> sprite(new Sprite(std::move(name), width, height));
    sprite->pixels_ = std::move(surface);
    return sprite;
}

Sprite::SurfacePtr Sprite::Decode() const {
    if (pixels_) {
        SurfacePtr copy(SDL_DuplicateSurface(pixels_.get()));
        if (!copy) throw Fault("cannot copy sprite '" + name_ + "': " + SDL_GetError());
        return copy;
    }
    SurfacePtr decoded(IMG_Load(file_.c_str()));
    if (!decoded) throw Fault("cannot decode image '" + file_.string() + "': " + IMG_GetError());
    // One pixel layout for every sprite, whatever the PNG stored (palette, grey, RGB); the usual RGBA file
    // decodes to it already, and a copy of a background is megabytes.
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw Fault("cannot convert image '" + file_.string() + "': " + SDL_GetError());
    return rgba;
}

}  // namespace engine
