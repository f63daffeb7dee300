#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace art {

/// A colour with straight (not premultiplied) alpha, 8 bits a channel.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// "#RRGGBB"; throws `engine::Fault` for anything else.
    static Rgba Hex(std::string_view text);
    /// This colour moved towards `other` by `amount` (0 keeps it, 1 gives `other`), alpha kept.
    Rgba Mix(Rgba other, float amount) const;
    Rgba Lighter(float amount) const { return Mix({255, 255, 255, a}, amount); }
    Rgba Darker(float amount) const { return Mix({0, 0, 0, a}, amount); }
    Rgba WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    /// "#RRGGBB", the form SVG sources take.
    std::string Svg() const;
};

/// An RGBA picture being composed: rasterised SVG documents and lettering are laid over it.
class Raster {
public:
    /// Fully transparent.
    Raster(int width, int height);
    /// Rasterises an SVG document at its own size, or scaled to `width` × `height` when both are positive.
    /// Throws `engine::Fault` when the document does not parse.
    static Raster FromSvg(std::string_view document, int width = 0, int height = 0);
    /// Takes the surface over in RGBA form; throws `engine::Fault` for a null surface.
    static Raster Adopt(SDL_Surface* surface, std::string_view what);

    int Width() const;
    int Height() const;
    /// Lays `top` over this picture with its top-left corner at (x, y) ("source over"); parts outside are cut.
    void Over(const Raster& top, int x, int y, float opacity = 1.0f);
    /// The same, centred on (centreX, centreY).
    void OverCentred(const Raster& top, int centreX, int centreY, float opacity = 1.0f);
    /// The smallest part that holds every pixel that is not fully transparent (1 × 1 when none is).
    Raster Trimmed() const;
    /// Every pixel's colour replaced by `colour`, its alpha scaled by the colour's: a silhouette.
    Raster Silhouette(Rgba colour) const;
    /// Throws `engine::Fault` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    const SDL_Surface& Surface() const { return *surface_; }

private:
    struct SurfaceRelease {
        void operator()(SDL_Surface* surface) const;
    };
    explicit Raster(SDL_Surface* surface);

    std::unique_ptr<SDL_Surface, SurfaceRelease> surface_;
};

}  // namespace art
