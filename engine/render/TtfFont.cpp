/*
 * Answers glyph and metric queries with FreeType, keeping the results per font size. A query
 * passes through `At`, which finds or makes the size and stamps its use, then through that size's
 * caches. On a miss `FaceFor` picks a face, `Open` scales it, `Load` fills its glyph slot, and for
 * drawing the picture is trimmed and put into the size's atlas. A face has one slot and one active
 * size, shared by all font sizes, so the size is activated before a load and the slot is read
 * before the next one. `placementVersion_` rises when texture coordinates handed out earlier may
 * no longer hold.
 */
#include "engine/render/TtfFont.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>
#include <utility>

#include "engine/runtime/Debug.h"

namespace engine {

namespace {

// FreeType returns null when it was built without its error texts, so the number stands in.
std::string Describe(FT_Error error) {
    const char* text = FT_Error_String(error);
    return text ? text : "FreeType error " + std::to_string(error);
}

/// 26.6 fixed point to whole pixels, rounded up.
int Ceil(FT_Pos value) {
    // Units are 1/64 pixel: 640 gives 10, while 641 gives (641 + 63) >> 6 = 11.
    return static_cast<int>((value + 63) >> 6);
}

/// Loads the face's glyph for the character (its missing-glyph box when it has none) into the face's
/// slot, as an outline that is not drawn yet.
bool Load(FT_Face face, char32_t codePoint) {
    // Index 0 loads like any other glyph, so true does not mean that the face has the character. A
    // null face gives false, which lets callers pass on the result of `FaceFor` unchecked.
    return face && FT_Load_Glyph(face, FT_Get_Char_Index(face, codePoint), FT_LOAD_DEFAULT) == 0;
}

/// The slot's glyph drawn as coverage; nothing for a picture of a kind the atlas does not hold (colour).
/// One bit per pixel is widened into `widened`.
std::optional<GlyphAtlas::Coverage> Draw(FT_GlyphSlot slot, std::vector<std::uint8_t>& widened) {
    // A face's embedded bitmaps arrive already drawn; outlines still need rendering.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return std::nullopt;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pitch < 0) return std::nullopt;
    // This points into the slot's own buffer, so it holds until the face loads another glyph.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) return GlyphAtlas::Coverage{bitmap.buffer, bitmap.pitch};
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return std::nullopt;
    const std::size_t width = bitmap.width;
    widened.assign(width * bitmap.rows, 0);
    for (std::size_t y = 0; y < bitmap.rows; ++y) {
        const std::uint8_t* bits = bitmap.buffer + y * static_cast<std::size_t>(bitmap.pitch);
        for (std::size_t x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 with mask 0x20.
            if (bits[x / 8] & (0x80u >> (x % 8))) widened[y * width + x] = 0xFF;
        }
    }
    // The result points into the caller's vector, which must outlive it and stay unchanged.
    return GlyphAtlas::Coverage{widened.data(), static_cast<int>(width)};
}

/// The smallest rectangle holding every pixel with some coverage; nothing for a blank picture (a space).
std::optional<SDL_Rect> InkedArea(const GlyphAtlas::Coverage& picture, int width, int height) {
    // The bounds start inside out, so the first inked pixel sets all four, and `right` stays -1
    // when there is none.
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = picture.rows + y * picture.pitch;
        for (int x = 0; x < width; ++x) {
            if (row[x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

// `open_` runs parallel to `faces_` and takes its length from the member, because the parameter
// has been moved from by then.
TtfFont::TtfFont(FT_Library library, std::vector<detail::FontFace> faces, FallbackSource fallbacks)
    : library_(library), faces_(std::move(faces)), fallbacks_(std::move(fallbacks)), open_(faces_.size()) {
    assert(!faces_.empty());
}

TtfFont::~TtfFont() = default;

TtfFont::Sized& TtfFont::At(int size) {
    const int points = std::max(size, 1);
    auto found = sizes_.find(points);
    if (found == sizes_.end()) {
        // Room is made before the new size goes in, so the newcomer cannot be the one dropped. A
        // `Sized` reference kept from an earlier call may dangle after this.
        if (sizes_.size() >= keptSizes) DropLeastRecentSize();
        auto sized = std::make_unique<Sized>();
        sized->points = points;
        found = sizes_.emplace(points, std::move(sized)).first;
    }
    // The clock rises on each call, so no two sizes share a stamp and the oldest is unambiguous.
    found->second->lastUse = ++useClock_;
    return *found->second;
}

void TtfFont::DropLeastRecentSize() {
    const auto oldest = std::min_element(sizes_.begin(), sizes_.end(), [](const auto& a, const auto& b) {
        return a.second->lastUse < b.second->lastUse;
    });
    sizes_.erase(oldest);
    // Its glyphs come back in a new atlas if that size returns.
    ++placementVersion_;
}

FT_Face TtfFont::OpenOnce(std::size_t face) {
    OpenFace& slot = open_[face];
    if (!slot.tried) {
        // Marked before the attempt: a file that fails is neither reopened nor logged again for
        // each character.
        slot.tried = true;
        FT_Face opened = nullptr;
        if (const FT_Error error = FT_New_Face(library_, faces_[face].File().c_str(), faces_[face].Index(), &opened))
            Debug::LogWarning("cannot open font '" + faces_[face].File() + "': " + Describe(error));
        else
            slot.face.reset(opened);
    }
    return slot.face.get();
}

void TtfFont::OpenFirstFace() {
    for (std::size_t face = 0; face < faces_.size(); ++face) {
        if (OpenOnce(face)) return;
    }
}

FT_Face TtfFont::Open(Sized& sized, std::size_t face) {
    FT_Face opened = OpenOnce(face);
    if (!opened) return nullptr;
    // Faces taken in as fallbacks after this size was made have no slot yet.
    if (sized.faceSizes.size() < faces_.size()) sized.faceSizes.resize(faces_.size());
    FaceSize& scaled = sized.faceSizes[face];
    if (!scaled.tried) {
        scaled.tried = true;
        FT_Size made = nullptr;
        FT_Error error = FT_New_Size(opened, &made);
        if (error == 0) {
            scaled.size.reset(made);
            // FT_Set_Char_Size changes the face's active size, so without this it would rescale
            // the one another font size is using.
            FT_Activate_Size(made);
            // Zero resolution means 72 dpi, which makes a point one pixel; size 20 is passed as
            // 1280 in 26.6 units.
            error = FT_Set_Char_Size(opened, 0, static_cast<FT_F26Dot6>(sized.points) * 64, 0, 0);
        }
        if (error != 0) {
            scaled.size.reset();
            Debug::LogWarning("cannot size font '" + faces_[face].File() + "' to " + std::to_string(sized.points) +
                              ": " + Describe(error));
        }
    }
    if (!scaled.size) return nullptr;
    // Another font size may have activated its own scale on this face since the last call.
    FT_Activate_Size(scaled.size.get());
    return opened;
}

FT_Face TtfFont::Primary(Sized& sized) {
    for (std::size_t face = 0; face < faces_.size(); ++face) {
        if (FT_Face opened = Open(sized, face)) return opened;
        // The loop rereads the face count, so fallbacks appended here extend it. With two held
        // faces that both fail and three added, it goes on at index 2.
        if (face + 1 == faces_.size() && fallbacks_) TakeFallbacks();
    }
    return nullptr;
}

FT_Face TtfFont::FaceFor(Sized& sized, char32_t codePoint) {
    if (FT_Face found = FirstWith(sized, codePoint, 0)) return found;
    if (fallbacks_) {
        const std::size_t held = faces_.size();
        TakeFallbacks();
        // The faces before `held` have just been searched, so the second pass covers the newcomers
        // alone.
        if (FT_Face found = FirstWith(sized, codePoint, held)) return found;
    }
    return Primary(sized);
}

FT_Face TtfFont::FirstWith(Sized& sized, char32_t codePoint, std::size_t first) {
    for (std::size_t face = first; face < faces_.size(); ++face) {
        const detail::FontFace& candidate = faces_[face];
        // A known character set rules a face out without opening its file.
        if (candidate.KnowsCharacters() && !candidate.Has(codePoint)) continue;
        FT_Face opened = Open(sized, face);
        // A face found without its character set answers from its own character map.
        if (opened && (candidate.KnowsCharacters() || FT_Get_Char_Index(opened, codePoint) != 0)) return opened;
    }
    return nullptr;
}

void TtfFont::TakeFallbacks() {
    // The source is cleared before it is called, so it runs at most once; callers check that it is
    // set, as an empty one would throw.
    for (detail::FontFace& face : std::exchange(fallbacks_, nullptr)()) detail::AddNewFace(faces_, std::move(face));
    open_.resize(faces_.size());
}

GlyphAtlas& TtfFont::AtlasOf(Sized& sized) {
    if (!sized.atlas) sized.atlas = std::make_unique<GlyphAtlas>();
    return *sized.atlas;
}

// Each early return hands back what is known so far, with an empty cell. `GetGlyph` caches that
// too, so a failure is not retried while the size is kept.
TtfFont::CachedGlyph TtfFont::Rasterise(Sized& sized, char32_t codePoint) {
    CachedGlyph cached{{}, {0, 0, 0, 0}};
    FT_Face face = FaceFor(sized, codePoint);
    if (!Load(face, codePoint)) return cached;
    FT_GlyphSlot slot = face->glyph;
    // Set before drawing, so that a space or an undrawable picture still moves the pen.
    cached.glyph.advance = static_cast<float>(Ceil(slot->advance.x));
    std::vector<std::uint8_t> widened;
    const std::optional<GlyphAtlas::Coverage> picture = Draw(slot, widened);
    if (!picture) return cached;
    const auto inked = InkedArea(*picture, static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows));
    if (!inked) return cached;
    GlyphAtlas& atlas = AtlasOf(sized);
    const int atlasWidth = atlas.Width();
    const int atlasHeight = atlas.Height();
    const std::optional<SDL_Rect> cell = atlas.Add(*picture, *inked);
    // Texture coordinates are fractions of the atlas's dimensions, so a change of dimensions
    // outdates those already handed out.
    if (atlas.Width() != atlasWidth || atlas.Height() != atlasHeight) ++placementVersion_;
    if (!cell) {
        Debug::LogWarning("the glyph atlas of size " + std::to_string(sized.points) + " is full");
        return cached;
    }
    cached.cell = *cell;
    // The offset is that of the trimmed picture, with y up from the baseline: left 1, top 20 and
    // ink starting at (2, 3) give (3, 17).
    cached.glyph.offset = {static_cast<float>(slot->bitmap_left + inked->x),
                           static_cast<float>(slot->bitmap_top - inked->y)};
    cached.glyph.size = {static_cast<float>(inked->w), static_cast<float>(inked->h)};
    return cached;
}

Glyph TtfFont::GetGlyph(char32_t codePoint, int size) {
    Sized& sized = At(size);
    auto found = sized.glyphs.find(codePoint);
    if (found == sized.glyphs.end()) found = sized.glyphs.emplace(codePoint, Rasterise(sized, codePoint)).first;
    Glyph glyph = found->second.glyph;
    const SDL_Rect& cell = found->second.cell;
    const GlyphAtlas& atlas = AtlasOf(sized);
    const auto width = static_cast<float>(atlas.Width());
    const auto height = static_cast<float>(atlas.Height());
    // Worked out on each call from the cell in pixels, since the atlas may have changed size: x =
    // 64 is 0.25 at width 256 but 0.125 at 512.
    glyph.uvTopLeft = {static_cast<float>(cell.x) / width, static_cast<float>(cell.y) / height};
    glyph.uvBottomRight = {static_cast<float>(cell.x + cell.w) / width, static_cast<float>(cell.y + cell.h) / height};
    return glyph;
}

float TtfFont::Advance(char32_t codePoint, int size) {
    Sized& sized = At(size);
    if (const auto drawn = sized.glyphs.find(codePoint); drawn != sized.glyphs.end())
        return drawn->second.glyph.advance;
    // The zero stays cached when the load fails. Otherwise the advance is rounded as in
    // `Rasterise`, so text measures the same before and after it is drawn.
    const auto [measured, added] = sized.advances.try_emplace(codePoint, 0.0f);
    if (added) {
        FT_Face face = FaceFor(sized, codePoint);
        if (Load(face, codePoint)) measured->second = static_cast<float>(Ceil(face->glyph->advance.x));
    }
    return measured->second;
}

TtfFont::Sized& TtfFont::Measured(int size) {
    Sized& sized = At(size);
    if (!sized.measured) {
        if (FT_Face font = Primary(sized)) {
            // A scalable face's own design metrics, scaled and rounded up; a bitmap face's strike metrics.
            const FT_Size_Metrics& metrics = font->size->metrics;
            const bool scalable = FT_IS_SCALABLE(font);
            // `y_scale` takes font units to 26.6: an ascender of 930 in a 1000-unit em at size 20
            // gives 1190, or 18.6 pixels, rounded up to 19.
            sized.ascent =
                static_cast<float>(Ceil(scalable ? FT_MulFix(font->ascender, metrics.y_scale) : metrics.ascender));
            sized.lineHeight =
                static_cast<float>(Ceil(scalable ? FT_MulFix(font->height, metrics.y_scale) : metrics.height));
        } else {
            // With no usable face the size itself keeps lines apart.
            sized.ascent = sized.lineHeight = static_cast<float>(sized.points);
        }
        sized.measured = true;
    }
    return sized;
}

float TtfFont::LineHeight(int size) {
    return Measured(size).lineHeight;
}

float TtfFont::Ascent(int size) {
    return Measured(size).ascent;
}

}  // namespace engine
