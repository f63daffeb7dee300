/*
 * Holds pictures as SDL surfaces that share one pixel layout, four bytes in the order R, G, B, A,
 * with straight alpha. Surfaces made by SVG loading or elsewhere enter through Adopt, which
 * converts them to that layout; blank ones are created in it. The compositing, trimming and
 * silhouette code relies on this and reads and writes the bytes directly. Failures of SDL calls
 * become engine::Fault with SDL's own message attached.
 */
#include "tools/art/Raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/platform/PngFile.h"
#include "engine/runtime/Fault.h"

namespace art {

namespace {

// Rounds to the nearest integer before clamping, so 127.5 gives 128 and a result slightly outside
// 0 to 255 cannot wrap around.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Rows are stepped by the pitch, which may be larger than width * 4. There is no bounds check, so
// callers must keep x and y inside the surface.
std::uint8_t* Pixel(SDL_Surface& surface, int x, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4;
}

}  // namespace

Rgba Rgba::Hex(std::string_view text) {
    unsigned value = 0;
    const bool shaped = text.size() == 7 && text[0] == '#';
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // caught by the comparison of end below.
    const auto [end, error] = shaped ? std::from_chars(text.data() + 1, text.data() + 7, value, 16)
                                     : std::from_chars_result{text.data(), std::errc::invalid_argument};
    if (!shaped || error != std::errc() || end != text.data() + 7) {
        throw engine::Fault("not a #RRGGBB colour: " + std::string(text));
    }
    // Each cast keeps the low eight bits: for 0x1A2B3C the shifts leave 0x1A, 0x2B and 0x3C.
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value), 255};
}

Rgba Rgba::Mix(Rgba other, float amount) const {
    // The difference is taken in float because it can be negative: from 200 to 100 by 0.25 gives
    // 175.
    const auto blend = [amount](std::uint8_t from, std::uint8_t to) {
        return Channel(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * amount);
    };
    return {blend(r, other.r), blend(g, other.g), blend(b, other.b), a};
}

std::string Rgba::Svg() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (const std::uint8_t channel : {r, g, b}) {
        text += digits[channel >> 4];
        text += digits[channel & 15];
    }
    return text;
}

void Raster::SurfaceRelease::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Raster::Raster(SDL_Surface* surface) : surface_(surface) {}

Raster::Raster(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (!surface_) throw engine::Fault(std::string("cannot make a picture: ") + SDL_GetError());
    SDL_FillRect(surface_.get(), nullptr, 0);
}

// Owns the passed surface from the call on: it is freed whether or not the conversion succeeds, so
// the caller must not free or use it afterwards.
Raster Raster::Adopt(SDL_Surface* surface, std::string_view what) {
    if (!surface) throw engine::Fault(std::string(what) + ": " + SDL_GetError());
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!converted) throw engine::Fault(std::string(what) + ": " + SDL_GetError());
    return Raster(converted);
}

Raster Raster::FromSvg(std::string_view document, int width, int height) {
    // The stream reads the document's memory in place, so the text must stay alive until loading
    // is done.
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    SDL_Surface* surface =
        width > 0 && height > 0 ? IMG_LoadSizedSVG_RW(source, width, height) : IMG_LoadSVG_RW(source);
    // The SVG loaders leave the stream open, so it is closed here, before Adopt can throw.
    SDL_RWclose(source);
    return Adopt(surface, "SVG document does not render");
}

int Raster::Width() const {
    return surface_->w;
}
int Raster::Height() const {
    return surface_->h;
}

void Raster::Over(const Raster& top, int x, int y, float opacity) {
    SDL_Surface& under = *surface_;
    SDL_Surface& over = *top.surface_;
    // Starting at -y skips the rows above this picture: with y = -3 the first row read is 3.
    // Columns work the same way, so Pixel is never given a position outside either surface.
    for (int row = std::max(0, -y); row < over.h && row + y < under.h; ++row) {
        for (int column = std::max(0, -x); column < over.w && column + x < under.w; ++column) {
            const std::uint8_t* source = Pixel(over, column, row);
            std::uint8_t* target = Pixel(under, column + x, row + y);
            const float sourceAlpha = static_cast<float>(source[3]) / 255.0f * opacity;
            // Besides saving work, this keeps alpha above zero for the division below, even where
            // the target is fully transparent.
            if (sourceAlpha <= 0.0f) continue;
            const float targetAlpha = static_cast<float>(target[3]) / 255.0f;
            // Opaque white at opacity 0.5 over opaque black gives alpha 0.5 + 1 * 0.5 = 1 and
            // channels of 127.5, stored as 128.
            const float alpha = sourceAlpha + targetAlpha * (1.0f - sourceAlpha);
            for (int channel = 0; channel < 3; ++channel) {
                const float mixed = (static_cast<float>(source[channel]) * sourceAlpha +
                                     static_cast<float>(target[channel]) * targetAlpha * (1.0f - sourceAlpha)) /
                                    alpha;
                target[channel] = Channel(mixed);
            }
            target[3] = Channel(alpha * 255.0f);
        }
    }
}

void Raster::OverCentred(const Raster& top, int centreX, int centreY, float opacity) {
    // Integer halves put the centre of an even size just right of and below its middle: a width of
    // 4 at centreX 10 covers columns 8 to 11.
    Over(top, centreX - top.Width() / 2, centreY - top.Height() / 2, opacity);
}

Raster Raster::Trimmed() const {
    // The bounds start inverted, so the first visible pixel sets all four and right stays -1 when
    // there is none.
    int left = Width();
    int top = Height();
    int right = -1;
    int bottom = -1;
    for (int row = 0; row < Height(); ++row) {
        for (int column = 0; column < Width(); ++column) {
            if (Pixel(*surface_, column, row)[3] == 0) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    if (right < 0) return Raster(1, 1);
    Raster part(right - left + 1, bottom - top + 1);
    // Negative offsets move the visible part to the origin: columns 2 to 5 become 0 to 3 in a
    // picture 4 wide.
    part.Over(*this, -left, -top);
    return part;
}

Raster Raster::Silhouette(Rgba colour) const {
    Raster shape(Width(), Height());
    for (int row = 0; row < Height(); ++row) {
        for (int column = 0; column < Width(); ++column) {
            const std::uint8_t* source = Pixel(*surface_, column, row);
            std::uint8_t* target = Pixel(*shape.surface_, column, row);
            target[0] = colour.r;
            target[1] = colour.g;
            target[2] = colour.b;
            // The product is computed as int, so it cannot overflow a byte; 128 with a colour
            // alpha of 96 gives 48, rounded down.
            target[3] = static_cast<std::uint8_t>(source[3] * colour.a / 255);
        }
    }
    return shape;
}

void Raster::SavePng(const std::filesystem::path& file) const {
    if (!engine::WritePng(*surface_, file.c_str(), engine::PngPacking::Small)) {
        throw engine::Fault("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace art
