#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

struct Line {
    std::size_t begin;
    std::size_t end;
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

/// Width of a line for alignment: spaces at its end hang past it.
float LineWidth(const std::vector<PlacedGlyph>& glyphs, Line line) {
    std::size_t end = line.end;
    while (end > line.begin && glyphs[end - 1].isSpace) --end;
    float width = 0.0f;
    for (std::size_t i = line.begin; i < end; ++i) width += glyphs[i].glyph.advance;
    return width;
}

float Advance(const std::vector<PlacedGlyph>& glyphs, std::size_t begin, std::size_t end) {
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) width += glyphs[i].glyph.advance;
    return width;
}

/// The glyphs of a text at one size, broken into lines.
struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    std::vector<Line> lines;
};

/// Arabic letters and their presentation forms: a paragraph holding them reads right to left.
bool IsRightToLeft(char32_t codePoint) {
    return (codePoint >= 0x0600 && codePoint <= 0x06FF) || (codePoint >= 0xFB50 && codePoint <= 0xFDFF) ||
           (codePoint >= 0xFE70 && codePoint <= 0xFEFF);
}

/// Breaks glyphs [begin, end) into lines no wider than `width`, each after the last space that keeps it
/// inside, or before the glyph that leaves it when a word fills the line. Spaces ending a line hang past it.
void WrapLeftToRight(const std::vector<PlacedGlyph>& glyphs, std::size_t begin, std::size_t end, float width,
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

/// The same for a right-to-left paragraph held in display order: its first line is the right end of the
/// glyphs, so lines are filled from the end backwards and the space between two lines goes to the lower
/// one's right end, where it hangs.
void WrapRightToLeft(const std::vector<PlacedGlyph>& glyphs, std::size_t begin, std::size_t end, float width,
                     std::vector<Line>& lines) {
    std::size_t lineEnd = end;
    std::optional<std::size_t> lastSpace;
    float lineWidth = 0.0f;
    for (std::size_t i = end; i-- > begin;) {
        const PlacedGlyph& placed = glyphs[i];
        if (!placed.isSpace && i + 1 < lineEnd && lineWidth + placed.glyph.advance > width) {
            const std::size_t split = lastSpace ? *lastSpace + 1 : i + 1;
            lines.push_back({split, lineEnd});
            lineEnd = split;
            lineWidth = Advance(glyphs, i + 1, split);
            lastSpace.reset();
        }
        lineWidth += placed.glyph.advance;
        if (placed.isSpace) lastSpace = i;
    }
    lines.push_back({begin, lineEnd});
}

TextBlock LayOut(const std::vector<Character>& characters, Font& face, int size, float width, bool wrap) {
    TextBlock block;
    block.glyphs.reserve(characters.size());
    std::size_t paragraph = 0;
    bool rightToLeft = false;
    const auto endParagraph = [&] {
        const std::size_t end = block.glyphs.size();
        if (!wrap) {
            block.lines.push_back({paragraph, end});
        } else if (rightToLeft) {
            WrapRightToLeft(block.glyphs, paragraph, end, width, block.lines);
        } else {
            WrapLeftToRight(block.glyphs, paragraph, end, width, block.lines);
        }
        paragraph = end;
        rightToLeft = false;
    };
    for (const Character& character : characters) {
        if (character.codePoint == lineBreak) {
            endParagraph();
            continue;
        }
        rightToLeft = rightToLeft || IsRightToLeft(character.codePoint);
        block.glyphs.push_back(
            {face.GetGlyph(character.codePoint, size), character.color, character.codePoint == U' '});
    }
    endParagraph();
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
    TextBlock block = LayOut(characters, face, size, area.width, wrap);
    if (resizeTextForBestFit) {
        for (;;) {
            const Vector2 extent = Extent(block, face, size, lineSpacing);
            if (size <= resizeTextMinSize || (extent.x <= area.width && extent.y <= area.height)) break;
            // Advances grow with the size about linearly: jump close to the width that fits, then step.
            const float widthShare = extent.x > area.width ? area.width / extent.x : 1.0f;
            size = std::max(resizeTextMinSize,
                            std::min(size - 1, static_cast<int>(static_cast<float>(size) * widthShare)));
            block = LayOut(characters, face, size, area.width, wrap);
        }
    }
    (*built_)->drawnSize = size;

    const float lineStep = face.LineHeight(size) * lineSpacing;
    const float blockHeight = Extent(block, face, size, lineSpacing).y;
    const float top = area.y + area.height - (area.height - blockHeight) * VerticalFraction(alignment);
    float baseline = top - face.Ascent(size);
    for (const Line& line : block.lines) {
        float pen = area.x + (area.width - LineWidth(block.glyphs, line)) * HorizontalFraction(alignment);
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
