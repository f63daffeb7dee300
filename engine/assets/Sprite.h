#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/object/Math.h"

struct SDL_Surface;

namespace engine {

/// The parts of a sprite's edge that a sliced image keeps unscaled, in sprite pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsEmpty() const { return left <= 0.0f && bottom <= 0.0f && right <= 0.0f && top <= 0.0f; }
};

/// An image known by its name, size and border; its pixels are decoded only when asked for (`Decode`),
/// so a sprite costs its file header until it is drawn (and a bundle its sprites only once named).
class Sprite {
public:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

    /// Reads the size from a PNG file's header and the border from "<name>.meta" beside it, when there is
    /// one. Throws `Fault` when the header or the border file does not read.
    static std::unique_ptr<Sprite> FromFile(const std::filesystem::path& file, std::string name);

    /// A white sprite of that size, for pictures made in code (and tests).
    static std::unique_ptr<Sprite> Blank(std::string name, int width, int height);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Vector2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const SpriteBorder& Border() const { return border_; }
    /// Differs between any two sprites of a run, so a cache keyed by it never takes a new sprite made
    /// where a freed one was for the old one.
    std::uint64_t Id() const { return id_; }

    /// The pixels (`SDL_PIXELFORMAT_ARGB8888`, the order the renderers draw from), decoded now for the caller to keep
    /// or free: at `width` × `height` when the file reads at that size (`ReadPng`), whole otherwise. Throws
    /// `Fault` when the file does not decode.
    SurfacePtr Decode(int width, int height) const;
    SurfacePtr Decode() const { return Decode(width_, height_); }

private:
    Sprite(std::string name, int width, int height);

    std::string name_;
    std::uint64_t id_;
    int width_;
    int height_;
    SpriteBorder border_;
    /// Where the pixels are decoded from; empty for a sprite made in code, which keeps its own.
    std::filesystem::path file_;
    SurfacePtr pixels_;
};

}  // namespace engine
