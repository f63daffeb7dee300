#include "tools/art/Caption.h"

#include <algorithm>

namespace art {

namespace {

constexpr int glyphGap = 14;
// Below this a caption no longer reads on a phone; it is drawn at this size even if it overflows.
constexpr int smallestPoints = 24;

}  // namespace

void PutCaption(const Studio& studio, Raster& picture, std::string_view caption, Rgba ring, const CaptionPlace& place,
                const std::optional<Raster>& glyph) {
    const int glyphWidth = glyph ? glyph->Width() + glyphGap : 0;
    LetterStyle style;
    style.outline = 4;
    style.outlineColour = ring;
    style.shadowDrop = 4;
    style.shadowColour = ring.Darker(0.4f).WithAlpha(120);
    Raster lettering(1, 1);
    for (style.points = place.points;; style.points -= 2) {
        lettering = studio.Bold().Draw(caption, style).Trimmed();
        if (glyphWidth + lettering.Width() <= place.width || style.points <= smallestPoints) break;
    }
    const int left = place.x - (glyphWidth + lettering.Width()) / 2;
    if (glyph) picture.OverCentred(*glyph, left + glyph->Width() / 2, place.y);
    picture.OverCentred(lettering, left + glyphWidth + lettering.Width() / 2, place.y);
}

}  // namespace art
