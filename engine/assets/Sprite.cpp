#include "engine/assets/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/runtime/Fault.h"

namespace engine {

void Sprite::SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Sprite::Sprite(std::string name, SDL_Surface* surface) : name_(std::move(name)), surface_(surface) {}

std::unique_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file, std::string name) {
    SDL_Surface* decoded = IMG_Load(file.c_str());
    if (!decoded) throw Fault("cannot decode image '" + file.string() + "': " + IMG_GetError());
    // One pixel layout for every sprite, whatever the PNG stored (palette, grey, RGB).
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) throw Fault("cannot convert image '" + file.string() + "': " + SDL_GetError());
    return std::unique_ptr<Sprite>(new Sprite(std::move(name), rgba));
}

std::unique_ptr<Sprite> Sprite::Blank(std::string name, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw Fault(std::string("cannot make a blank sprite: ") + SDL_GetError());
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    return std::unique_ptr<Sprite>(new Sprite(std::move(name), surface));
}

int Sprite::Width() const {
    return surface_->w;
}

int Sprite::Height() const {
    return surface_->h;
}

}  // namespace engine
