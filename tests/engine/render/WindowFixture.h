#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/testing/Harness.h"

namespace quintile::test {

/// A headless engine on the game's assets (its fonts) with an offscreen window of 540 × 960, so that
/// design units of a root canvas are half a pixel.
class WindowFixture : public testing::Test {
protected:
    static constexpr float scale = 0.5f;

    /// The drawn colour at a design position of a root canvas; read after a step.
    engine::Color32 At(engine::Vector2 design) {
        return window.GetRenderer().ReadPixel(static_cast<int>(design.x * scale), static_cast<int>(design.y * scale));
    }

    /// What probes record; it outlives the harness.
    std::vector<std::string> journal;
    engine::testing::Harness harness{std::filesystem::path(QUINTILE_SOURCE_DIR) / "assets"};
    engine::Window window{harness.GetEngine(), {540, 960, true}};
};

/// Whether each channel is within `tolerance` of the expected one (blending rounds).
inline testing::AssertionResult Near(engine::Color32 actual, engine::Color32 expected, int tolerance = 2) {
    const auto close = [tolerance](std::uint8_t a, std::uint8_t b) { return std::abs(int{a} - int{b}) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return testing::AssertionSuccess();
    }
    std::ostringstream text;
    text << "drawn (" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b} << ", " << int{actual.a}
         << "), expected (" << int{expected.r} << ", " << int{expected.g} << ", " << int{expected.b} << ", "
         << int{expected.a} << ")";
    return testing::AssertionFailure() << text.str();
}

}  // namespace quintile::test
