#include "tools/art/Borders.h"

#include <cmath>

namespace art {

const std::map<std::string, engine::SpriteBorder, std::less<>>& SpriteBorders() {
    // Left, bottom, right, top in pixels, read off each source's shapes.
    static const std::map<std::string, engine::SpriteBorder, std::less<>> borders{
        {"Badge_Amount", {86, 0, 86, 0}},  // the tails; the band is as tall as the badge
        {"Board_Well", {64, 0, 64, 0}},    // as tall as the well and shaded only from top to bottom, so narrow
        {"Panel_BG", {64, 64, 64, 80}},    // corners of radius 56 from a 6-pixel margin; the top highlight;
                                           // drawn sliced only, so small
        {"Panel_Ribbon", {124, 0, 124, 0}},
        {"Round_Rect", {28, 28, 28, 28}},
        {"Toast_BG", {72, 0, 72, 0}},  // a pill: its round ends
    };
    return borders;
}

std::string BorderFile(const engine::SpriteBorder& border) {
    const auto side = [](float pixels) { return std::to_string(std::lround(pixels)); };
    return R"({"border": {"left": )" + side(border.left) + R"(, "bottom": )" + side(border.bottom) + R"(, "right": )" +
           side(border.right) + R"(, "top": )" + side(border.top) + "}}\n";
}

}  // namespace art
