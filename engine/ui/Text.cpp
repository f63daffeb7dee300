#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/ArabicShaper.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/FontLookup.h"

namespace engine {

namespace {

constexpr char32_t lineBreak = U'\n';

struct Character {
    char32_t codePoint;
    Color32 color;
};

struct PlacedGlyph {
    Glyph glyph;
    Color32 color;
    bool isSpace;
};

/// Glyphs [begin, end) of the block, in display order.
struct Line {
    std::size_t begin;
    std::size_t end;
    /// Width of the spaces that end the line in reading order; they hang past its edge.
    float hangingWidth = 0.0f;
    /// Those spaces stand at the line's left end (a right-to-left paragraph), not at its right end.
    bool hangsLeft = false;
};

std::optional<Color> NamedColor(std::u32string_view name) {
    static constexpr std::array<std::pair<std::u32string_view, unsigned>, 22> names{{
        {U"aqua", 0x00FFFFFFu},   {U"black", 0x000000FFu},     {U"blue", 0x0000FFFFu},    {U"brown", 0xA52A2AFFu},
        {U"cyan", 0x00FFFFFFu},   {U"darkblue", 0x0000A0FFu},  {U"fuchsia", 0xFF00FFFFu}, {U"green", 0x008000FFu},
        {U"grey", 0x808080FFu},   {U"lightblue", 0xADD8E6FFu}, {U"lime", 0x00FF00FFu},    {U"magenta", 0xFF00FFFFu},
        {U"maroon", 0x800000FFu}, {U"navy", 0x000080FFu},      {U"olive", 0x808000FFu},   {U"orange", 0xFFA500FFu},
        {U"purple", 0x800080FFu}, {U"red", 0xFF0000FFu},       {U"silver", 0xC0C0C0FFu},  {U"teal", 0x008080FFu},
        {U"white", 0xFFFFFFFFu},  {U"yellow", 0xFFFF00FFu},
    }};
    for (const auto& [known, rgba] : names) {
        if (known == name) return Color::FromRgba(rgba);
    }
    return std::nullopt;
}

/// A colour tag's value: a name, #RRGGBB or #RRGGBBAA.
std::optional<Color> ParseColor(std::u32string_view value) {
    if (value.empty() || value.front() != U'#') return NamedColor(value);
    // Hex digits are ASCII; anything wider is no colour.
    std::string ascii;
    for (const char32_t character : value) {
        if (character > 0x7F) return std::nullopt;
        ascii.push_back(static_cast<char>(character));
    }
    return Color::FromHex(ascii);
}

/// The characters to lay out, each with its colour; markup taken out when rich.
std::vector<Character> Parse(std::u32string_view text, const Color& base, bool rich) {
    constexpr std::u32string_view open = U"<color=";
    constexpr std::u32string_view close = U"</color>";
    std::vector<Character> characters;
    std::vector<Color32> tags;
    std::size_t i = 0;
    while (i < text.size()) {
        if (rich && text.substr(i).starts_with(open)) {
            const std::size_t end = text.find(U'>', i);
            if (end != std::u32string_view::npos) {
                if (auto tagged = ParseColor(text.substr(i + open.size(), end - i - open.size()))) {
                    tagged->a *= base.a;
                    tags.push_back(Color32::From(*tagged));
                    i = end + 1;
                    continue;
                }
            }
        } else if (rich && !tags.empty() && text.substr(i).starts_with(close)) {
            tags.pop_back();
            i += close.size();
            continue;
        }
        characters.push_back({text[i], tags.empty() ? Color32::From(base) : tags.back()});
        ++i;
    }
    return characters;
}

float Advance(const std::vector<PlacedGlyph>& glyphs, std::size_t begin, std::size_t end) {
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) width += glyphs[i].glyph.advance;
    return width;
}

/// Width of a line for alignment: the spaces that end it hang past it.
float LineWidth(const std::vector<PlacedGlyph>& glyphs, const Line& line) {
    return Advance(glyphs, line.begin, line.end) - line.hangingWidth;
}

/// The glyphs a layout places at one size: drawn, or only their advances where the layout just measures.
struct GlyphSource {
    Font& face;
    int size;
    bool drawn;

    Glyph Of(char32_t codePoint) const {
        if (drawn) return face.GetGlyph(codePoint, size);
        Glyph measured;
        measured.advance = face.Advance(codePoint, size);
        return measured;
    }
};

/// The glyphs of a text at one size, broken into lines.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    std::vector<Line> lines;
};

/// Breaks glyphs [begin, end) into lines no wider than `width`, each after the last space that keeps it
/// inside, or before the glyph that leaves it when a word fills the line.
void Wrap(const std::vector<PlacedGlyph>& glyphs, std::size_t begin, std::size_t end, float width,
          std::vector<Line>& lines) {
    std::size_t lineBegin = begin;
    std::optional<std::size_t> lastSpace;
    float lineWidth = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        const PlacedGlyph& placed = glyphs[i];
        if (!placed.isSpace && i > lineBegin && lineWidth + placed.glyph.advance > width) {
            const std::size_t split = lastSpace ? *lastSpace + 1 : i;
            lines.push_back({lineBegin, split});
            lineBegin = split;
            lineWidth = Advance(glyphs, split, i);
            lastSpace.reset();
        }
        lineWidth += placed.glyph.advance;
        if (placed.isSpace) lastSpace = i;
    }
    lines.push_back({lineBegin, end});
}

/// Puts the glyphs of a paragraph holding Arabic in display order, line by line: lines are broken in
/// reading order first, so a wrapped sentence goes on from the top line's left end to the next line's
/// right end, and the spaces that end a line move to its left end.
void ToDisplayOrder(std::span<const Character> paragraph, const GlyphSource& source, std::size_t firstGlyph,
                    TextBlock& block, std::size_t firstLine) {
    std::u32string text;
    text.reserve(paragraph.size());
    for (const Character& character : paragraph) text += character.codePoint;
    std::vector<std::size_t> lineEnds;
    for (std::size_t l = firstLine; l < block.lines.size(); ++l) lineEnds.push_back(block.lines[l].end - firstGlyph);
    const ArabicShaper::DisplayOrder order = ArabicShaper::Order(text, lineEnds);

    const std::vector<PlacedGlyph> reading(block.glyphs.begin() + static_cast<std::ptrdiff_t>(firstGlyph),
                                           block.glyphs.end());
    for (std::size_t place = 0; place < reading.size(); ++place) {
        const std::size_t logical = order.logicalAt[place];
        PlacedGlyph& placed = block.glyphs[firstGlyph + place];
        placed = reading[logical];
        if (order.shown[logical] != text[logical]) placed.glyph = source.Of(order.shown[logical]);
    }
    if (order.rightToLeft) {
        for (std::size_t l = firstLine; l < block.lines.size(); ++l) block.lines[l].hangsLeft = true;
    }
}

/// Thai writes vowels and tone marks above its consonants, and a font draws each where a short consonant
/// alone leaves it: it moves them through its shaping tables, which this layout does not read. Two moves keep
/// a word readable. A tone mark over an upper vowel is lifted clear of it, where it would hide inside the
/// vowel; and the marks over a consonant with a tall stroke at its right move left of the stroke.
void PlaceThaiMarks(std::span<const Character> paragraph, int size, std::vector<PlacedGlyph>& glyphs,
                    std::size_t firstGlyph) {
    const auto isUpperVowel = [](char32_t c) { return c == U'\u0E31' || (c >= U'\u0E34' && c <= U'\u0E37'); };
    const auto isToneMark = [](char32_t c) { return c >= U'\u0E48' && c <= U'\u0E4C'; };
    const auto isAboveMark = [&](char32_t c) { return isUpperVowel(c) || (c >= U'\u0E47' && c <= U'\u0E4E'); };
    const auto isBelowMark = [](char32_t c) { return c >= U'\u0E38' && c <= U'\u0E3A'; };
    const auto hasTallStroke = [](char32_t c) {
        return c == U'\u0E1B' || c == U'\u0E1D' || c == U'\u0E1F' || c == U'\u0E2C';
    };
    const float gap = std::max(1.0f, std::round(static_cast<float>(size) / 20.0f));
    // The tall stroke and a gap before it take about a fifth of the size at the consonant's right edge.
    const float strokeClearance = std::round(static_cast<float>(size) / 5.0f);
    std::optional<std::size_t> tallBase;
    float sinceBase = 0.0f;  // how far the pen has moved from the tall consonant's own position
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const char32_t character = paragraph[i].codePoint;
        Glyph& glyph = glyphs[firstGlyph + i].glyph;
        if (!isAboveMark(character) && !isBelowMark(character)) {
            tallBase = hasTallStroke(character) ? std::optional(i) : std::nullopt;
            sinceBase = glyph.advance;
            continue;
        }
        if (glyph.size.y > 0.0f && isToneMark(character) && i > 0 && isUpperVowel(paragraph[i - 1].codePoint)) {
            const Glyph& vowel = glyphs[firstGlyph + i - 1].glyph;
            const float markBottom = glyph.offset.y - glyph.size.y;
            if (vowel.size.y > 0.0f) glyph.offset.y += std::max(0.0f, vowel.offset.y + gap - markBottom);
        }
        if (glyph.size.x > 0.0f && tallBase && isAboveMark(character)) {
            const Glyph& base = glyphs[firstGlyph + *tallBase].glyph;
            const float rightmost = base.offset.x + base.size.x - sinceBase - strokeClearance;
            glyph.offset.x += std::min(0.0f, rightmost - (glyph.offset.x + glyph.size.x));
        }
        sinceBase += glyph.advance;
    }
}

/// Lays out one paragraph (a text between line breaks) at the end of the block.
void LayOutParagraph(std::span<const Character> paragraph, const GlyphSource& source, float width, bool wrap,
                     TextBlock& block) {
    const std::size_t firstGlyph = block.glyphs.size();
    const std::size_t firstLine = block.lines.size();
    bool hasArabic = false;
    for (const Character& character : paragraph) {
        hasArabic = hasArabic || ArabicShaper::IsArabic(character.codePoint);
        block.glyphs.push_back({source.Of(character.codePoint), character.color, character.codePoint == U' '});
    }
    PlaceThaiMarks(paragraph, source.size, block.glyphs, firstGlyph);
    if (wrap) {
        Wrap(block.glyphs, firstGlyph, block.glyphs.size(), width, block.lines);
    } else {
        block.lines.push_back({firstGlyph, block.glyphs.size()});
    }
    for (std::size_t l = firstLine; l < block.lines.size(); ++l) {
        Line& line = block.lines[l];
        std::size_t end = line.end;
        while (end > line.begin && block.glyphs[end - 1].isSpace) --end;
        line.hangingWidth = Advance(block.glyphs, end, line.end);
    }
    if (hasArabic) ToDisplayOrder(paragraph, source, firstGlyph, block, firstLine);
}

TextBlock LayOut(const std::vector<Character>& characters, const GlyphSource& source, float width, bool wrap) {
    TextBlock block;
    block.glyphs.reserve(characters.size());
    const std::span<const Character> text(characters);
    std::size_t paragraph = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i].codePoint != lineBreak) continue;
        LayOutParagraph(text.subspan(paragraph, i - paragraph), source, width, wrap, block);
        paragraph = i + 1;
    }
    return block;
}

/// Width of the widest line and height of the block.
Vector2 Extent(const TextBlock& block, Font& face, int size, float lineSpacing) {
    float widest = 0.0f;
    for (const Line& line : block.lines) widest = std::max(widest, LineWidth(block.glyphs, line));
    const float lineStep = face.LineHeight(size) * lineSpacing;
    return {widest, face.LineHeight(size) + static_cast<float>(block.lines.size() - 1) * lineStep};
}

}  // namespace

bool Text::MeshIsCurrent() {
    const std::optional<Layout>& built = *built_;
    if (!built) return false;
    const Font& face = FontLookup::Current().Get(font);
    return built->text == text && built->font == font && built->face == &face &&
           built->placementVersion == face.PlacementVersion() && built->fontSize == fontSize &&
           built->alignment == alignment && built->lineSpacing == lineSpacing &&
           built->supportRichText == supportRichText && built->wrap == wrap &&
           built->resizeTextForBestFit == resizeTextForBestFit && built->resizeTextMinSize == resizeTextMinSize &&
           built->color == color && built->area == LocalRect();
}

void Text::OnPopulateMesh(Mesh& mesh) {
    RememberLayout();
    try {
        BuildGlyphMesh(mesh);
        ModifyMesh(mesh);
    } catch (...) {
        // A build that failed half-way is not drawn again as if whole.
        SetMeshDirty();
        throw;
    }
}

void Text::BuildGlyphMesh(Mesh& mesh) {
    Font& face = FontLookup::Current().Get(font);
    const Rect area = LocalRect();
    const std::vector<Character> characters = Parse(Utf8::Decode(text), color, supportRichText);

    int size = fontSize;
    if (resizeTextForBestFit) {
        // The sizes tried are measured, not drawn: only the one that fits gets glyphs.
        for (;;) {
            const Vector2 extent =
                Extent(LayOut(characters, {face, size, false}, area.width, wrap), face, size, lineSpacing);
            if (size <= resizeTextMinSize || (extent.x <= area.width && extent.y <= area.height)) break;
            // Advances grow with the size about linearly: jump close to the width that fits, then step.
            const float widthShare = extent.x > area.width ? area.width / extent.x : 1.0f;
            size = std::max(resizeTextMinSize,
                            std::min(size - 1, static_cast<int>(static_cast<float>(size) * widthShare)));
        }
    }
    const TextBlock block = LayOut(characters, {face, size, true}, area.width, wrap);
    (*built_)->drawnSize = size;

    const float lineStep = face.LineHeight(size) * lineSpacing;
    const float blockHeight = Extent(block, face, size, lineSpacing).y;
    const float top = area.y + area.height - (area.height - blockHeight) * VerticalFraction(alignment);
    float baseline = top - face.Ascent(size);
    for (const Line& line : block.lines) {
        float pen = area.x + (area.width - LineWidth(block.glyphs, line)) * HorizontalFraction(alignment) -
                    (line.hangsLeft ? line.hangingWidth : 0.0f);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& glyph = block.glyphs[i].glyph;
            const float left = pen + glyph.offset.x;
            const float right = left + glyph.size.x;
            const float upper = baseline + glyph.offset.y;
            const float lower = upper - glyph.size.y;
            const Vector2 uvMin = glyph.uvTopLeft;
            const Vector2 uvMax = glyph.uvBottomRight;
            const Color32 tone = block.glyphs[i].color;
            mesh.AddQuad({{left, upper, 0.0f}, tone, uvMin}, {{right, upper, 0.0f}, tone, {uvMax.x, uvMin.y}},
                         {{right, lower, 0.0f}, tone, uvMax}, {{left, lower, 0.0f}, tone, {uvMin.x, uvMax.y}});
            pen += glyph.advance;
        }
        baseline -= lineStep;
    }
}

void Text::RememberLayout() {
    std::optional<Layout>& built = *built_;
    if (!built) built = Layout{};
    const Font& face = FontLookup::Current().Get(font);
    built->text = text;
    built->font = font;
    built->face = &face;
    // Taken before the layout: glyphs it rasterises may grow the atlas, and the renderer then asks again.
    built->placementVersion = face.PlacementVersion();
    built->fontSize = fontSize;
    built->alignment = alignment;
    built->lineSpacing = lineSpacing;
    built->supportRichText = supportRichText;
    built->wrap = wrap;
    built->resizeTextForBestFit = resizeTextForBestFit;
    built->resizeTextMinSize = resizeTextMinSize;
    built->drawnSize = fontSize;
    built->color = color;
    built->area = LocalRect();
}

}  // namespace engine
