/*
 * Tests glyph lookup and metrics without drawing a frame, mostly by building two fonts in
 * different ways and expecting equal results from both. FreeType is started by each TtfFont test,
 * while FontLookup supplies the installed faces and, on request, the fallbacks. The last test does
 * the same comparison one level up, between a cache filled ahead and one filled on demand.
 * Expected values come from the reference font, so nothing depends on the exact metrics of the
 * installed faces.
 */
#include "engine/render/TtfFont.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/FontCache.h"
#include "engine/render/detail/FontLookup.h"
#include "engine/testing/Harness.h"
#include "tests/support/LogRecorder.h"

namespace {

// Lets unique_ptr close FreeType. unique_ptr does not call its deleter on a null pointer, so a
// library that failed to start is not passed to FT_Done_FreeType.
struct LibraryRelease {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};

// The caller must keep the result alive longer than any font made from it, since closing FreeType
// also discards its faces. The tests declare it first, so it is destroyed last.
std::unique_ptr<FT_LibraryRec_, LibraryRelease> StartFreeType() {
    FT_Library library = nullptr;
    EXPECT_EQ(FT_Init_FreeType(&library), 0);
    return std::unique_ptr<FT_LibraryRec_, LibraryRelease>(library);
}

}  // namespace

TEST(TtfFontTest, AFaceWhoseFileDoesNotOpenIsLoggedOnceAndTheNextFaceDrawsAndSpacesLines) {
    const auto library = StartFreeType();
    engine::detail::FontLookup lookup;
    std::vector<engine::detail::FontFace> faces = lookup.Resolve({"sans-serif"});
    ASSERT_FALSE(faces.empty());
    // Resolved a second time because the first list is about to be changed and moved away. This
    // font never sees the bad face and gives the expected metrics.
    engine::TtfFont reference(library.get(), lookup.Resolve({"sans-serif"}));

    FcCharSet* latin = FcCharSetCreate();
    // The missing face claims only A to Z. The font therefore tries it for A and Q and has to move
    // on, while the small a is not among its characters.
    for (char32_t letter = 'A'; letter <= 'Z'; ++letter) FcCharSetAddChar(latin, letter);
    faces.insert(faces.begin(), engine::detail::FontFace("/nonexistent/Quintile.ttf", 0, latin));
    // Fontconfig character sets are reference counted; this gives up the reference that
    // FcCharSetCreate returned.
    FcCharSetDestroy(latin);
    // Declared before the font so that a warning is recorded whether it comes from construction or
    // from first use.
    quintile::test::LogRecorder log;
    engine::TtfFont font(library.get(), std::move(faces));

    // Two sizes and three letters make six lookups, and the line metrics ask again, yet only one
    // warning may appear: the failure has to be remembered across sizes.
    for (const int size : {24, 48}) {
        for (const char32_t letter : {U'A', U'Q', U'a'}) {
            const engine::Glyph glyph = font.GetGlyph(letter, size);
            const engine::Glyph expected = reference.GetGlyph(letter, size);
            EXPECT_GT(glyph.size.x, 0.0f);
            EXPECT_EQ(glyph.advance, expected.advance);
            EXPECT_EQ(glyph.offset, expected.offset);
            EXPECT_EQ(glyph.size, expected.size);
        }
        EXPECT_EQ(font.LineHeight(size), reference.LineHeight(size));
        EXPECT_EQ(font.Ascent(size), reference.Ascent(size));
        EXPECT_GT(font.Ascent(size), size / 2);
        EXPECT_GE(font.LineHeight(size), font.Ascent(size));
    }
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("cannot open font '/nonexistent/Quintile.ttf'"), std::string::npos);
}

// Uses two fonts so that one measures before it has made the glyph while the other only makes
// glyphs. Layout and drawing would drift apart if the two advances differed. The space has no ink
// and U+0378 has no face, so both special cases are covered.
TEST(TtfFontTest, AMeasuredAdvanceIsTheAdvanceOfTheDrawnGlyph) {
    const auto library = StartFreeType();
    engine::detail::FontLookup lookup;
    engine::TtfFont measured(library.get(), lookup.Resolve({"sans-serif"}));
    engine::TtfFont drawn(library.get(), lookup.Resolve({"sans-serif"}));
    for (const char32_t letter : {U'W', U'i', U' ', U'\u0378'}) {
        const float advance = measured.Advance(letter, 30);
        EXPECT_EQ(advance, drawn.GetGlyph(letter, 30).advance);
        EXPECT_EQ(measured.GetGlyph(letter, 30).advance, advance);
    }
}

TEST(TtfFontTest, TheFacesToFallBackToAreAskedForOnceForTheFirstCharacterTheBestFacesLack) {
    const auto library = StartFreeType();
    engine::detail::FontLookup lookup;
    int asked = 0;
    // The callback counts its calls and runs only when a character is missing from the first
    // faces. It captures locals by reference, so they must outlive the font.
    engine::TtfFont font(library.get(), lookup.Resolve({"Noto Sans"}), [&] {
        ++asked;
        return lookup.Fallbacks("Noto Sans");
    });
    const struct {
        char32_t character;
        int askedAfter;
    } steps[] = {
        {U'A', 0},
        {U'ก', 1},       // Thai: not in the Latin face
        {U'ข', 1},       // found among the fallbacks taken
        {U'\u0378', 1},  // no face has it: the missing-glyph box, without asking again
    };
    for (const auto& [character, askedAfter] : steps) {
        EXPECT_GT(font.GetGlyph(character, 40).size.x, 0.0f) << static_cast<std::uint32_t>(character);
        EXPECT_EQ(asked, askedAfter) << static_cast<std::uint32_t>(character);
    }
    EXPECT_NE(font.GetGlyph(U'ก', 40).size, font.GetGlyph(U'\u0378', 40).size) << "Thai is drawn, not the box";
}

TEST(TtfFontTest, FacesFoundWithoutTheirCharacterSetsDrawWhatTheirOwnCharacterMapsHold) {
    const auto library = StartFreeType();
    engine::detail::FontLookup lookup;
    const std::vector<std::string> families = {"Noto Sans", "Noto Sans CJK SC"};
    std::vector<engine::detail::FontFace> remembered;
    for (const engine::detail::FontFace& face : lookup.Resolve(families)) {
        ASSERT_TRUE(face.KnowsCharacters());
        // A null character set stands for a face whose coverage is not known, so the font has to
        // consult the character map in the file itself.
        remembered.emplace_back(face.File(), face.Index(), nullptr);
    }
    // One face for each family, in the order asked for. The check on the second face at the end
    // relies on this.
    ASSERT_EQ(remembered.size(), 2u);
    engine::TtfFont font(library.get(), std::move(remembered));
    engine::TtfFont reference(library.get(), lookup.Resolve(families));
    for (const char32_t character : {U'A', U'あ', U'\u0378'}) {
        const engine::Glyph glyph = font.GetGlyph(character, 40);
        const engine::Glyph expected = reference.GetGlyph(character, 40);
        EXPECT_EQ(glyph.advance, expected.advance) << static_cast<std::uint32_t>(character);
        EXPECT_EQ(glyph.size, expected.size) << static_cast<std::uint32_t>(character);
    }
    EXPECT_NE(font.GetGlyph(U'あ', 40).size, font.GetGlyph(U'\u0378', 40).size) << "the second face draws kana";
}

TEST(FontCacheTest, FontsMadeAheadAreTheFontsAPlainLookUpMakes) {
    engine::testing::Harness harness{std::filesystem::path(QUINTILE_SOURCE_DIR) / "assets"};
    engine::FontCache ahead;
    // The list holds a repeated name and one that no font has; neither may disturb the fonts made
    // for the others.
    ahead.MakeAhead({"Font/MSYHTTF", "Font/Nowhere", "", "Font/MSYHTTF"});
    engine::FontCache plain;
    for (const char* name : {"Font/MSYHTTF", ""}) {
        // The caches own the fonts, so these pointers are good only while ahead and plain exist.
        engine::Font* made = ahead.Find(name);
        engine::Font* found = plain.Find(name);
        ASSERT_NE(made, nullptr) << name;
        ASSERT_NE(found, nullptr) << name;
        for (const char32_t character : {U'A', U'g', U'あ'}) {
            const engine::Glyph glyph = made->GetGlyph(character, 40);
            const engine::Glyph expected = found->GetGlyph(character, 40);
            EXPECT_GT(glyph.size.x, 0.0f) << name;
            EXPECT_EQ(glyph.advance, expected.advance) << name;
            EXPECT_EQ(glyph.size, expected.size) << name;
        }
        EXPECT_EQ(made->LineHeight(40), found->LineHeight(40)) << name;
    }
    // Find answers an unknown name with null, so callers have to check the result before using it.
    EXPECT_EQ(ahead.Find("Font/Nowhere"), nullptr) << "a name of no font is none, made ahead or not";
    EXPECT_EQ(plain.Find("Font/Nowhere"), nullptr);
}
