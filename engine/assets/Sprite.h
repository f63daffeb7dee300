#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

/// A decoded image: its pixels stay on the CPU (RGBA, 8 bits a channel) until the renderer makes a
/// texture of them.
class Sprite {
public:
    /// Decodes a PNG file. Throws `Fault` when it does not decode.
    static std::unique_ptr<Sprite> FromFile(const std::filesystem::path& file, std::string name);

    const std::string& Name() const { return name_; }
    int Width() const;
    int Height() const;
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
