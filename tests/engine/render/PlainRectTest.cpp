/*
 * Compares filling a rectangle with drawing the same quad as two triangles, on two software
 * surfaces that start alike. PlainRect decides whether a quad can be drawn that way and gives the
 * rectangle; the last test also feeds it shapes it has to turn down.
 */
#include "engine/render/detail/PlainRect.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using engine::detail::PlainRect;

// The renderer draws into the pixels it was made from. Members are built in the order declared and
// destroyed in reverse, so the pixels must stay declared first: they then exist before the
// renderer and outlive it.
struct Surface {
    Surface()
        : pixels(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface),
          renderer(SDL_CreateSoftwareRenderer(pixels.get()), SDL_DestroyRenderer) {
        SDL_SetRenderDrawColor(renderer.get(), 10, 20, 30, 255);
        SDL_RenderClear(renderer.get());
    }
    std::vector<Uint32> Pixels() const {
        // A row is 64 pixels of 4 bytes, 256 bytes with no padding, so the surface can be copied
        // as one run of 4096 values.
        const auto* first = static_cast<const Uint32*>(pixels->pixels);
        return {first, first + 64 * 64};
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
};

std::array<SDL_Vertex, 4> Quad(float left, float top, float right, float bottom, SDL_Color color) {
    return {{{{left, bottom}, color, {0, 0}},
             {{left, top}, color, {0, 0}},
             {{right, top}, color, {0, 0}},
             {{right, bottom}, color, {0, 0}}}};
}

// The two triangles share the diagonal from bottom left to top right.
constexpr std::array<int, 6> quadIndices{0, 1, 2, 2, 3, 0};

TEST(PlainRectTest, FillingTheRectangleSetsTheSamePixelsAsTheTriangles) {
    struct Case {
        float left, top, right, bottom;
        SDL_Color color;
    };
    // Edges on whole, half and other fractions of a pixel, a strip only 0.41 wide, and a quad that
    // reaches past the 64 by 64 surface on every side.
    const Case cases[] = {
        {4.0f, 4.0f, 20.0f, 12.0f, {200, 100, 50, 255}}, {3.5f, 7.5f, 40.5f, 30.5f, {200, 100, 50, 255}},
        {2.3f, 5.7f, 33.6f, 41.2f, {0, 255, 0, 128}},    {10.49f, 10.51f, 10.9f, 50.5f, {255, 255, 255, 64}},
        {-8.2f, -3.1f, 70.7f, 90.4f, {1, 2, 3, 255}},
    };
    for (const Case& c : cases) {
        const auto quad = Quad(c.left, c.top, c.right, c.bottom, c.color);
        Surface triangles;
        // As the engine draws.
        SDL_SetRenderDrawBlendMode(triangles.renderer.get(), SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(triangles.renderer.get(), nullptr, quad.data(), 4, quadIndices.data(), 6);
        Surface filled;
        const auto rect = PlainRect(quad, quadIndices);
        ASSERT_TRUE(rect) << c.left;
        SDL_SetRenderDrawBlendMode(filled.renderer.get(), c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(filled.renderer.get(), c.color.r, c.color.g, c.color.b, c.color.a);
        // A quad can be a plain rectangle and still cover no pixel; then nothing is drawn.
        if (!SDL_RectEmpty(&*rect)) SDL_RenderFillRect(filled.renderer.get(), &*rect);
        // Blending rounds the last bit its own way; coverage and opaque pixels are exact.
        const int tolerance = c.color.a == 255 ? 0 : 2;
        const auto expected = triangles.Pixels();
        const auto actual = filled.Pixels();
        int differing = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // Channels are compared one by one, since a difference of one in a high channel would
            // be huge in the whole value.
            for (int shift = 0; shift < 32; shift += 8) {
                if (std::abs(int((expected[i] >> shift) & 0xff) - int((actual[i] >> shift) & 0xff)) > tolerance) {
                    ++differing;
                }
            }
        }
        EXPECT_EQ(differing, 0) << c.left << ", " << c.top;
    }
}

TEST(PlainRectTest, OnlyAnAxisAlignedQuadOfOneColourIsARectangle) {
    auto tinted = Quad(0, 0, 10, 10, {255, 0, 0, 255});
    tinted[2].color.g = 1;
    auto turned = Quad(0, 0, 10, 10, {255, 0, 0, 255});
    // Moving only the top left corner slants the left edge.
    turned[1].position.x = 1;
    const auto plain = Quad(0, 0, 10, 10, {255, 0, 0, 255});
    EXPECT_FALSE(PlainRect(tinted, quadIndices));
    EXPECT_FALSE(PlainRect(turned, quadIndices));
    EXPECT_FALSE(PlainRect(std::span(plain).first(3), std::span(quadIndices).first(3)));
    EXPECT_TRUE(PlainRect(plain, quadIndices));
}

}  // namespace
