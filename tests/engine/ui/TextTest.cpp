#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/runtime/Debug.h"
#include "engine/testing/Harness.h"
#include "engine/ui/FontLookup.h"
#include "engine/ui/FontProvider.h"
#include "engine/ui/Text.h"
#include "tests/support/UiScene.h"

using engine::Color32;
using engine::Text;
using engine::Vector2;

namespace {

// With the fixed font at size 20 a glyph is 10 wide and 20 tall, its top 16 above the baseline.
template <class T = Text>
T* MakeLabel(std::string content, Vector2 size = {200, 100}) {
    engine::GameObject* object = quintile::test::MakeBox("Label", quintile::test::MakeCanvas(), {0, 0}, size);
    object->GetRectTransform()->pivot = {0.5f, 0.5f};
    auto* label = object->AddComponent<T>();
    label->fontSize = 20;
    label->text = std::move(content);
    return label;
}

/// Top-left corner of each glyph quad.
std::vector<Vector2> Corners(const engine::Mesh& mesh) {
    std::vector<Vector2> corners;
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 4) corners.emplace_back(mesh.vertices[i].position);
    return corners;
}

TEST(TextTest, TheMeshHasAQuadPerCharacterWithFourVerticesAndSixIndices) {
    engine::testing::Harness harness;
    Text* label = MakeLabel("ab c");
    const engine::Mesh& mesh = label->GetMesh();
    ASSERT_EQ(mesh.vertices.size(), 16u) << "the space has its quad too";
    ASSERT_EQ(mesh.indices.size(), 24u);
    for (std::uint32_t quad = 0; quad < 4; ++quad) {
        const std::vector<std::uint32_t> expected{4 * quad,     4 * quad + 1, 4 * quad + 2,
                                                  4 * quad + 2, 4 * quad + 3, 4 * quad};
        EXPECT_EQ(std::vector<std::uint32_t>(mesh.indices.begin() + 6 * quad, mesh.indices.begin() + 6 * quad + 6),
                  expected);
    }
    // Upper left in a 200 × 100 box around its pivot: the first glyph starts at (-100, 50).
    const engine::Vector3 corners[] = {{-100, 50, 0}, {-90, 50, 0}, {-90, 30, 0}, {-100, 30, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mesh.vertices[static_cast<std::size_t>(i)].position, corners[i]);
    EXPECT_EQ(mesh.vertices[12].position, engine::Vector3(-70, 50, 0));
    // The fixed font's atlas cell of 'a' (97): column 1, row 6 of 16.
    EXPECT_EQ(mesh.vertices[0].uv, Vector2(1.0f / 16, 6.0f / 16));
    EXPECT_EQ(mesh.vertices[2].uv, Vector2(2.0f / 16, 7.0f / 16));
}

TEST(TextTest, ColourTagsColourTheirGlyphsAndMakeNoQuads) {
    const Color32 base{255, 255, 255, 255};
    const Color32 red{255, 0, 0, 255};
    const Color32 blue{0, 0, 255, 255};
    const Color32 yellow{255, 255, 0, 255};
    struct Case {
        const char* text;
        std::vector<Color32> glyphs;
    };
    const Case cases[] = {
        {"<color=red>a</color>b", {red, base}},
        {"<color=#00FF0080>a</color>", {{0, 255, 0, 128}}},
        {"<color=#0000ff>a<color=yellow>b</color>c</color>d", {blue, yellow, blue, base}},
        {"<color=red>a\nb", {red, red}},
        {"<color=nope>a", std::vector<Color32>(13, base)},  // not a colour: shown as written
        {"a</color>", std::vector<Color32>(9, base)},       // nothing open to close
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::testing::Harness harness;
        const engine::Mesh& mesh = MakeLabel(c.text)->GetMesh();
        ASSERT_EQ(mesh.vertices.size(), 4 * c.glyphs.size());
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) EXPECT_EQ(mesh.vertices[i].color, c.glyphs[i / 4]) << i;
    }
}

TEST(TextTest, ATaggedColourFadesWithTheLabel) {
    engine::testing::Harness harness;
    Text* label = MakeLabel("<color=red>a</color>b");
    label->color = {0.0f, 0.0f, 0.0f, 0.5f};
    const engine::Mesh& mesh = label->GetMesh();
    EXPECT_EQ(mesh.vertices[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(mesh.vertices[4].color, (Color32{0, 0, 0, 128}));
}

TEST(TextTest, LinesBreakAtLineBreaksAndWrapInsideTheRectangle) {
    struct Case {
        const char* text;
        float width;
        engine::TextAnchor alignment;
        std::vector<Vector2> corners;
    };
    // Lines are 20 apart; a 60-wide box holds six glyphs a line.
    const Case cases[] = {
        {"ab\ncd", 60, engine::TextAnchor::UpperLeft, {{-30, 50}, {-20, 50}, {-30, 30}, {-20, 30}}},
        {"abc defg",
         60,
         engine::TextAnchor::UpperLeft,
         {{-30, 50}, {-20, 50}, {-10, 50}, {0, 50}, {-30, 30}, {-20, 30}, {-10, 30}, {0, 30}}},
        {"abcdefgh",
         60,
         engine::TextAnchor::UpperLeft,
         {{-30, 50}, {-20, 50}, {-10, 50}, {0, 50}, {10, 50}, {20, 50}, {-30, 30}, {-20, 30}}},
        // The space that ends a wrapped line hangs past it; the two lines are centred as a block.
        {"ab cd", 30, engine::TextAnchor::MiddleCenter, {{-10, 20}, {0, 20}, {10, 20}, {-10, 0}, {0, 0}}},
        {"ab", 60, engine::TextAnchor::LowerRight, {{10, -30}, {20, -30}}},
        // Arabic wraps in reading order, then each line reads from the right: the space that ends the
        // first line hangs at its left end.
        {"\uFE8F\uFE8F \uFE8D\uFE8D",
         30,
         engine::TextAnchor::UpperRight,
         {{-15, 50}, {-5, 50}, {5, 50}, {-5, 30}, {5, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::testing::Harness harness;
        Text* label = MakeLabel(c.text, {c.width, 100});
        label->alignment = c.alignment;
        EXPECT_EQ(Corners(label->GetMesh()), c.corners);
    }
}

/// The fixed font's atlas cell of a code point (its top-left corner), which tells which glyph a quad draws.
Vector2 CellOf(char32_t codePoint) {
    const char32_t cell = codePoint % 256;
    return {static_cast<float>(cell % 16) / 16, static_cast<float>(cell / 16) / 16};
}

std::u32string Reversed(std::u32string_view text) {
    return {text.rbegin(), text.rend()};
}

TEST(TextTest, WrappedArabicReadsFromTheTopLineDownWithItsSpacesAndColours) {
    engine::testing::Harness harness;
    // "Get <target> points today" as a task screen builds it: two shaped table lines around a number.
    const std::string before = engine::ArabicShaper::Shape("احصل على <color=#F0E1BA>");
    const std::string after = engine::ArabicShaper::Shape("</color> نقطة اليوم");
    Text* label = MakeLabel(before + "1500" + after, {130, 100});  // 13 glyphs a line
    label->alignment = engine::TextAnchor::UpperRight;
    const engine::Mesh& mesh = label->GetMesh();

    // In reading order: the first two words, a space, 1500 and a space fill the first line; the rest wraps.
    const std::u32string reading = engine::Utf8::Decode(engine::ArabicShaper::Shape("احصل على 1500 نقطة اليوم"));
    ASSERT_EQ(reading.size(), 24u);
    ASSERT_EQ(mesh.vertices.size(), 4 * reading.size()) << "every space has its quad";
    const std::u32string_view words = reading;
    const std::u32string top =
        std::u32string(words.substr(13, 1)) + std::u32string(words.substr(9, 4)) + Reversed(words.substr(0, 9));
    const std::u32string bottom = Reversed(words.substr(14));
    for (std::size_t quad = 0; quad < reading.size(); ++quad) {
        const engine::UIVertex& corner = mesh.vertices[4 * quad];
        const bool onTop = quad < top.size();
        const char32_t expected = onTop ? top[quad] : bottom[quad - top.size()];
        SCOPED_TRACE(quad);
        EXPECT_EQ(corner.uv, CellOf(expected));
        EXPECT_EQ(corner.position.y, onTop ? 50.0f : 30.0f);
        const bool digit = expected >= U'0' && expected <= U'9';
        const Color32 tagged{240, 225, 186, 255};
        const Color32 plain{255, 255, 255, 255};
        EXPECT_EQ(corner.color, digit ? tagged : plain) << "the tag holds the number and nothing else";
    }
    // Right-aligned: the top line's words end at the right edge; its last space hangs past the left one.
    EXPECT_EQ(mesh.vertices[4].position.x, -65.0f);
    EXPECT_EQ(mesh.vertices[4 * top.size() - 3].position.x, 65.0f);
}

TEST(TextTest, ThaiMarksStackOverVowelsAndStandLeftOfATallStroke) {
    engine::testing::Harness harness;
    enum class Moved { No, Up, Left };
    struct Case {
        const char* text;
        std::vector<Moved> moved;
    };
    // The fixed font's glyphs are 10 wide, 20 tall and advance 10: each case reads its quads against that.
    const std::vector<Case> cases = {
        {"\u0E17\u0E35\u0E48", {Moved::No, Moved::No, Moved::Up}},                   // mai ek over sara ii
        {"\u0E02\u0E36\u0E49\u0E19", {Moved::No, Moved::No, Moved::Up, Moved::No}},  // mai tho over sara ue
        {"\u0E01\u0E48", {Moved::No, Moved::No}},                                    // a tone mark over a consonant
        {"\u0E1B\u0E31\u0E14", {Moved::No, Moved::Left, Moved::No}},                 // mai han akat over po pla
        {"\u0E1B\u0E38\u0E48", {Moved::No, Moved::No, Moved::Left}},                 // below, then above po pla
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::Mesh& mesh = MakeLabel(c.text)->GetMesh();
        ASSERT_EQ(mesh.vertices.size(), 4 * c.moved.size());
        const Vector2 first{mesh.vertices[0].position};
        for (std::size_t glyph = 0; glyph < c.moved.size(); ++glyph) {
            SCOPED_TRACE(glyph);
            const Vector2 topLeft{mesh.vertices[4 * glyph].position};
            const Vector2 bottomRight{mesh.vertices[4 * glyph + 2].position};
            const Vector2 unmoved = first + Vector2(10.0f * static_cast<float>(glyph), 0.0f);
            EXPECT_EQ(bottomRight - topLeft, Vector2(10.0f, -20.0f)) << "moved, not stretched";
            switch (c.moved[glyph]) {
                case Moved::No:
                    EXPECT_EQ(topLeft, unmoved);
                    break;
                case Moved::Up:
                    // Its foot a pixel above the vowel's top.
                    EXPECT_EQ(topLeft.x, unmoved.x);
                    EXPECT_EQ(bottomRight.y, mesh.vertices[4 * (glyph - 1)].position.y + 1.0f);
                    break;
                case Moved::Left:
                    // Its right edge a fifth of the size (4) left of the consonant's.
                    EXPECT_EQ(topLeft.y, unmoved.y);
                    EXPECT_EQ(bottomRight.x, mesh.vertices[2].position.x - 4.0f);
                    break;
            }
        }
    }
}

TEST(TextTest, BestFitDrawsAtTheLargestSizeThatFitsTheRectangle) {
    struct Case {
        const char* text;
        bool wrap;
        int minSize;
        float drawnSize;  // a fixed-font glyph is as tall as its size
    };
    // A 100 × 40 box; at size 20 a glyph is 10 wide and a line 20 high.
    const Case cases[] = {
        {"abcdefghij", false, 10, 20},                                // fits as it is
        {"abcdefghijklmnopqrst", false, 10, 10},                      // twice too wide
        {"abcdefghijklmnopqrstuvwxyzabcdefghijklmn", false, 14, 14},  // never below the smallest size
        {"abcd efgh ijkl mnop qrst", true, 10, 14},                   // wrapped: shrinks until two lines fit the height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::testing::Harness harness;
        Text* label = MakeLabel(c.text, {100, 40});
        label->wrap = c.wrap;
        label->resizeTextForBestFit = true;
        label->resizeTextMinSize = c.minSize;
        const engine::Mesh& mesh = label->GetMesh();
        ASSERT_FALSE(mesh.vertices.empty());
        EXPECT_FLOAT_EQ(mesh.vertices[0].position.y - mesh.vertices[3].position.y, c.drawnSize);
        EXPECT_EQ(label->fontSize, 20) << "the template's size stays what it was";
    }
}

/// The fixed font, noting the sizes it draws glyphs at; advances alone it leaves unnoted.
class SizeNotingFont : public engine::FontProvider {
public:
    class Noting : public engine::FixedFont {
    public:
        engine::Glyph GetGlyph(char32_t codePoint, int size) override {
            drawnSizes.insert(size);
            return FixedFont::GetGlyph(codePoint, size);
        }
        float Advance(char32_t, int size) override { return static_cast<float>(size) * 0.5f; }
        std::set<int> drawnSizes;
    };
    engine::Font* Find(std::string_view) override { return &font; }
    Noting font;
};

TEST(TextTest, BestFitDrawsGlyphsOnlyAtTheSizeItPicks) {
    SizeNotingFont provider;
    engine::testing::Harness harness;
    engine::FontLookup::Current().SetProvider(&provider);
    // Wrapped in a 100 × 40 box it steps down from 20 through several sizes to 14.
    Text* label = MakeLabel("abcd efgh ijkl mnop qrst", {100, 40});
    label->font = "Font/FZZDHJW";
    label->wrap = true;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 10;
    label->GetMesh();
    EXPECT_EQ(provider.font.drawnSizes, std::set<int>{14}) << "the sizes tried are measured, not drawn";
}

/// Moves every glyph 100 units right and paints it green after each rebuild, as the extended label does.
class ShiftedLabel : public Text {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ShiftedLabel>(*this); }
    int rebuilds = 0;

protected:
    void ModifyMesh(engine::Mesh& mesh) override {
        ++rebuilds;
        for (auto& vertex : mesh.vertices) {
            vertex.position.x += 100.0f;
            vertex.color = {0, 255, 0, 255};
        }
    }
};

TEST(TextTest, TheRewriteHooksChangesAreWhatGetsDrawn) {
    engine::testing::Harness harness;
    auto* label = MakeLabel<ShiftedLabel>("ba");
    label->GetMesh();
    label->text = "ab";
    const engine::Mesh& drawn = label->GetMesh();
    EXPECT_EQ(label->rebuilds, 2);
    ASSERT_EQ(drawn.vertices.size(), 8u);
    EXPECT_EQ(drawn.vertices[0].position, engine::Vector3(0, 50, 0)) << "each rebuild starts from the plain mesh";
    EXPECT_EQ(drawn.vertices[4].color, (Color32{0, 255, 0, 255}));
}

TEST(TextTest, AnUnchangedLabelIsNotLaidOutAgainAndAnyChangeRebuildsIt) {
    struct Change {
        const char* what;
        std::function<void(ShiftedLabel&)> make;
    };
    const Change changes[] = {
        {"text", [](ShiftedLabel& label) { label.text = "abc"; }},
        {"font", [](ShiftedLabel& label) { label.font = "Font/FZZDHJW"; }},
        {"size", [](ShiftedLabel& label) { label.fontSize = 21; }},
        {"colour", [](ShiftedLabel& label) { label.color.a = 0.5f; }},
        {"alignment", [](ShiftedLabel& label) { label.alignment = engine::TextAnchor::LowerRight; }},
        {"spacing", [](ShiftedLabel& label) { label.lineSpacing = 2.0f; }},
        {"rich text", [](ShiftedLabel& label) { label.supportRichText = false; }},
        {"wrap", [](ShiftedLabel& label) { label.wrap = false; }},
        {"best fit", [](ShiftedLabel& label) { label.resizeTextForBestFit = true; }},
        {"smallest size", [](ShiftedLabel& label) { label.resizeTextMinSize = 4; }},
        {"rectangle", [](ShiftedLabel& label) { label.GetGameObject()->GetRectTransform()->sizeDelta.x = -300; }},
        {"parent's rectangle",
         [](ShiftedLabel& label) { label.GetGameObject()->Parent()->GetRectTransform()->sizeDelta.x += 10; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        engine::testing::Harness harness;
        auto* label = MakeLabel<ShiftedLabel>("ab");
        // Stretched over its parent, so the parent's size is its own.
        engine::RectTransform* rect = label->GetGameObject()->GetRectTransform();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        label->GetMesh();
        label->GetMesh();
        EXPECT_EQ(label->rebuilds, 1);
        change.make(*label);
        const engine::Mesh& drawn = label->GetMesh();
        EXPECT_EQ(label->rebuilds, 2);
        EXPECT_EQ(drawn.vertices[4].color, (Color32{0, 255, 0, 255})) << "what is drawn is the rewritten mesh";
        label->GetMesh();
        EXPECT_EQ(label->rebuilds, 2);
    }
}

/// Knows one font, whose glyphs are 7 wide.
class OneFont : public engine::FontProvider {
public:
    class Narrow : public engine::FixedFont {
    public:
        engine::Glyph GetGlyph(char32_t codePoint, int size) override {
            engine::Glyph glyph = FixedFont::GetGlyph(codePoint, size);
            glyph.advance = 7.0f;
            return glyph;
        }
    };
    engine::Font* Find(std::string_view name) override { return name == "Font/FZZDHJW" ? &narrow : nullptr; }
    Narrow narrow;
};

TEST(TextTest, APluggedFontLaysOutItsTextsAndAnUnknownNameIsLoggedOnce) {
    std::vector<std::string> warnings;
    OneFont provider;
    engine::testing::Harness harness;
    engine::Debug::AddLogHook([&](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.push_back(message);
    });
    engine::FontLookup::Current().SetProvider(&provider);
    Text* label = MakeLabel("ab");
    label->font = "Font/FZZDHJW";
    EXPECT_EQ(label->GetMesh().vertices[4].position.x, -93.0f);

    label->font = "Font/Missing";
    label->GetMesh();
    EXPECT_EQ(label->GetMesh().vertices[4].position.x, -90.0f) << "the fixed font stands in";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Font/Missing"), std::string::npos);
}

}  // namespace
