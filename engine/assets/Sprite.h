#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/object/Math.h"

struct SDL_Surface;

namespace engine {

/// A decoded image: its pixels stay on the CPU (RGBA, 8 bits a channel) until the renderer makes a
/// texture of them.
class Sprite {
public:
    /// Decodes a PNG file. Throws `Fault` when it does not decode.
    static std::unique_ptr<Sprite> FromFile(const std::filesystem::path& file, std::string name);

    /// A white sprite of that size, for pictures made in code (and tests).
    static std::unique_ptr<Sprite> Blank(std::string name, int width, int height);

    const std::string& Name() const { return name_; }
    int Width() const;
    int Height() const;
    Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    const SDL_Surface& Surface() const { return *surface_; }

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };

    Sprite(std::string name, SDL_Surface* surface);

    std::string name_;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
};

}  // namespace engine
