// The floor the game's start-up is measured against: a bare SDL program that opens a window the way the
// game's --screenshot window does (offscreen video, no framebuffer acceleration, hidden), creates the same
// renderer, draws one cleared frame and saves it with the same writer.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/platform/PngFile.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT OUT.png\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    // The game's hints: without the second one the offscreen driver brings up OpenGL for the frame, which
    // costs several times the time and memory of the whole bare program.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Quintile", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 43, 27, 90, 255);
    SDL_RenderClear(renderer);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, frame->pixels, frame->pitch);
    engine::WritePng(*frame, argv[3], engine::PngPacking::Quick);
    SDL_RenderPresent(renderer);
    SDL_FreeSurface(frame);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
