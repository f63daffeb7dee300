/*
 * Draws the kit's sprites from SVG text built here, from SVG sources read through the studio, and
 * from lettering. Face derives the shades of a button or tile, Fill puts them into SVG templates
 * and Document wraps the shapes for rasterising. Tables describe the buttons and titles, and
 * Recipes turns them into one map from sprite name to drawing function, built on first use.
 * SpriteNames merges that map with the source files' names; DrawSprite runs a recipe or falls back
 * to the source.
 */
#include "tools/art/Kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/runtime/Fault.h"
#include "tools/art/Caption.h"

namespace art {

namespace {

using Recipe = std::function<Raster(const Studio&)>;
using Values = std::initializer_list<std::pair<std::string_view, std::string>>;

/// The text with every "{key}" replaced by its value.
std::string Fill(std::string text, Values values) {
    // Pairs are applied in the order given, over the whole text, so a mark inside an earlier value
    // is filled by a later pair. A mark without a pair stays in the text.
    for (const auto& [key, value] : values) {
        std::string mark = "{";
        mark.append(key).append("}");
        // The search goes on behind the inserted value, so a value that contains its own mark
        // cannot loop for ever.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

/// A coordinate for an SVG source: two decimals, the same text on every run.
std::string Number(double value) {
    std::array<char, 32> text{};
    // The buffer's size bounds the text: a longer number is cut and still ends in a null.
    std::snprintf(text.data(), text.size(), "%.2f", value);
    return text.data();
}

// The top-to-bottom body gradient and the white top highlight of every face.
constexpr std::string_view faceDefs = R"svg(<defs>
<linearGradient id="body" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/></linearGradient>
<linearGradient id="shine" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#FFFFFF" stop-opacity="{shine}"/><stop offset="100%" stop-color="#FFFFFF" stop-opacity="0.03"/></linearGradient>
<linearGradient id="gold" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#FFE066"/><stop offset="55%" stop-color="#F59F00"/><stop offset="100%" stop-color="#A55D00"/></linearGradient>
</defs>)svg";

std::string Document(int width, int height, std::string_view body) {
    // The size goes into the view box too, so one unit of the body is one pixel at the document's
    // own size. The body is appended after the filling, so braces in it are left alone.
    return Fill(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">)svg",
                {{"w", std::to_string(width)}, {"h", std::to_string(height)}}) +
           std::string(body) + "</svg>";
}

/// A lit face: `body` in a gradient from `top` to `bottom`, outlined in `rim` over a lower lip in `depth`.
struct Face {
    Rgba top;
    Rgba bottom;
    // Text rather than a colour, as it may also be a paint reference such as url(#gold).
    std::string rim;
    Rgba depth;
    // Opacity of the highlight at its top; it fades to 0.03 at the bottom.
    double shine = 0.35;

    // Derives rim and depth from the bottom colour alone, the depth with the stronger darkening.
    static Face Of(Rgba top, Rgba bottom) {
        return {top, bottom, bottom.Darker(0.35f).Svg(), bottom.Darker(0.55f), 0.35};
    }
    // The shapes refer to these gradients by id (body, shine, gold), so the result must go into
    // the same document as the shapes.
    std::string Defs() const {
        return Fill(std::string(faceDefs), {{"top", top.Svg()}, {"bottom", bottom.Svg()}, {"shine", Number(shine)}});
    }
};

/// Four-pointed sparkle centred on (x, y).
std::string Sparkle(double x, double y, double size, double opacity) {
    // The path runs from the top tip to the right, bottom and left ones. The centre is the control
    // point of all four curves, which pulls the sides inwards. A size of 11 at (122, 24) puts the
    // tips at x 111 and 133 and y 13 and 35.
    return Fill(
        R"svg(<path d="M {x} {t} Q {x} {y} {r} {y} Q {x} {y} {x} {b} Q {x} {y} {l} {y} Q {x} {y} {x} {t} Z" fill="#FFFFFF" fill-opacity="{o}"/>)svg",
        {{"x", Number(x)},
         {"y", Number(y)},
         {"t", Number(y - size)},
         {"b", Number(y + size)},
         {"l", Number(x - size)},
         {"r", Number(x + size)},
         {"o", Number(opacity)}});
}

// ---- tiles

constexpr int tileSize = 150;
// Level 1 reads entry 0. The array has one entry per level: a list longer than `tileLevels` does
// not compile, and a shorter one would leave empty colours at the end.
constexpr std::array<std::string_view, tileLevels> tileColours{
    "#FF6B6B", "#FFA94D", "#FFD43B", "#8CE99A", "#38D9A9", "#4DABF7", "#748FFC", "#B197FC", "#F783AC", "#E8590C",
    "#2F9E44", "#1971C2", "#6741D9", "#C2255C", "#F08C00", "#0C8599", "#5C940D", "#862E9C", "#212529"};
// From this level a tile has an inner frame and sparkles; from the next a gold rim as well.
constexpr int richLevel = 6;
// Must stay at or above `richLevel` for gold tiles to have the inner frame as well.
constexpr int goldLevel = 13;

// These two levels have light faces, yellow and pale green, and get a dark numeral on a light
// ring.
bool DarkNumeral(int level) {
    return level == 3 || level == 4;
}

std::string TileDocument(int level) {
    // The level must lie in 1 to `tileLevels`; level 0 would wrap to a huge index.
    const Rgba base = Rgba::Hex(tileColours[static_cast<std::size_t>(level - 1)]);
    const bool gold = level >= goldLevel;
    // The last level lightens its top less than the others. Tiles also use a stronger shine than
    // the 0.35 of the buttons.
    Face face{base.Lighter(level == tileLevels ? 0.18f : 0.3f), base.Darker(0.18f), base.Darker(0.45f).Svg(),
              base.Darker(0.62f), 0.55};
    if (gold) {
        // The gradient named here is defined by faceDefs. The lip takes a darker shade of that
        // gradient's lowest colour, so rim and lip match.
        face.rim = "url(#gold)";
        face.depth = Rgba::Hex("#A55D00").Darker(0.3f);
    }
    std::string body = face.Defs();
    // The lip and the rim have the same size, the lip 6 pixels lower, so a 6-pixel strip shows
    // below. The rim spans x 5 to 145: a plain body from 10 to 140 leaves 5 pixels of it on each
    // side, a gold one from 12 to 138 leaves 7.
    body += Fill(R"svg(<rect x="5" y="10" width="140" height="136" rx="30" fill="{depth}"/>
<rect x="5" y="4" width="140" height="136" rx="30" fill="{rim}"/>
<rect x="{inset}" y="{insetTop}" width="{inner}" height="{innerHigh}" rx="25" fill="url(#body)"/>
<rect x="20" y="14" width="110" height="48" rx="20" fill="url(#shine)"/>
<ellipse cx="34" cy="27" rx="9" ry="5" fill="#FFFFFF" fill-opacity="0.7"/>)svg",
                 {{"depth", face.depth.Svg()},
                  {"rim", face.rim},
                  {"inset", gold ? "12" : "10"},
                  {"insetTop", gold ? "11" : "9"},
                  {"inner", gold ? "126" : "130"},
                  {"innerHigh", gold ? "122" : "126"}});
    if (level >= richLevel) {
        body +=
            R"svg(<rect x="17" y="16" width="116" height="112" rx="20" fill="none" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="3"/>)svg";
        body += Sparkle(122, 24, 11, 0.95);
        body += Sparkle(28, 118, 7, 0.7);
    }
    // These come on top of the two above, so a level 6 tile has two sparkles and a level 13 tile
    // four.
    if (gold) body += Sparkle(124, 116, 8, 0.85) + Sparkle(26, 26, 6, 0.8);
    return Document(tileSize, tileSize, body);
}

Raster Tile(const Studio& studio, int level) {
    Raster tile = Raster::FromSvg(TileDocument(level));
    const Rgba base = Rgba::Hex(tileColours[static_cast<std::size_t>(level - 1)]);
    const std::string numeral = std::to_string(level);
    LetterStyle style;
    // Two digits need smaller letters to fit the face: "9" is drawn at 96 points, "10" at 78.
    style.points = numeral.size() == 1 ? 96 : 78;
    style.outline = 5;
    style.outlineColour = base.Darker(level == tileLevels ? 0.2f : 0.55f);
    style.shadowDrop = 5;
    style.shadowColour = base.Darker(0.7f).WithAlpha(120);
    // Replaces the outline and shadow colours set above, so it has to come after them.
    if (DarkNumeral(level)) {
        style.fill = base.Darker(0.66f);
        style.outlineColour = base.Lighter(0.7f);
        style.shadowColour = base.Darker(0.5f).WithAlpha(90);
    }
    if (level == tileLevels) style.fill = Rgba::Hex("#FFE066");
    tile.OverCentred(studio.Bold().Draw(numeral, style).Trimmed(), tileSize / 2, 74);
    return tile;
}

// ---- buttons

Raster MainButton(Rgba top, Rgba bottom) {
    // The rim spans y 4 to 136 over a lip that ends at 146, which leaves 10 pixels of lip in view.
    // The captions rely on this: the middle of the rim is y 70.
    const Face face = Face::Of(top, bottom);
    return Raster::FromSvg(Document(400, 150,
                                    face.Defs() + Fill(R"svg(
<rect x="4" y="14" width="392" height="132" rx="48" fill="{depth}"/>
<rect x="4" y="4" width="392" height="132" rx="48" fill="{rim}"/>
<rect x="10" y="10" width="380" height="120" rx="42" fill="url(#body)"/>
<rect x="26" y="15" width="348" height="52" rx="26" fill="url(#shine)"/>)svg",
                                                       {{"depth", face.depth.Svg()}, {"rim", face.rim}})));
}

/// A round button: its white glyph is the source of the same name; the face goes from `top` to `bottom`.
struct RoundLook {
    // Names both the finished sprite and the source of its glyph.
    std::string_view name;
    // Pixel size of the sprite itself; a header draws the same look at 120 instead.
    int size;
    std::string_view top;
    std::string_view bottom;
};

constexpr std::array<RoundLook, 8> roundButtons{{
    {"Btn_Close", 110, "#FF8787", "#E03131"},
    {"Btn_Back", 120, "#FFA94D", "#E8590C"},
    {"Btn_Settings", 150, "#74C0FC", "#1971C2"},
    {"Btn_Task", 150, "#69DB7C", "#2B8A3E"},
    {"Btn_Gift", 150, "#F783AC", "#C2255C"},
    {"Btn_Spin", 150, "#B197FC", "#6741D9"},
    {"Btn_Shop", 150, "#FFC078", "#E8590C"},
    {"Btn_Tools", 150, "#63E6BE", "#0C8599"},
}};

const RoundLook& RoundButtonLook(std::string_view name) {
    const auto look = std::find_if(roundButtons.begin(), roundButtons.end(),
                                   [name](const RoundLook& candidate) { return candidate.name == name; });
    // A header title whose icon is not in the table ends here when that header is drawn.
    if (look == roundButtons.end()) throw engine::Fault("no round button " + std::string(name));
    return *look;
}

/// A round button of `size` pixels, its white glyph with a drop in the rim colour.
Raster RoundButton(const Studio& studio, const RoundLook& look, int size) {
    const std::string name(look.name);
    const Face face = Face::Of(Rgba::Hex(look.top), Rgba::Hex(look.bottom));
    // The shapes are laid out on a 150 grid and rasterised at `size`, so rim and lip shrink in
    // proportion.
    Raster button = Raster::FromSvg(Document(150, 150,
                                             face.Defs() + Fill(R"svg(
<circle cx="75" cy="80" r="69" fill="{depth}"/>
<circle cx="75" cy="74" r="69" fill="{rim}"/>
<circle cx="75" cy="74" r="63" fill="url(#body)"/>
<ellipse cx="75" cy="44" rx="46" ry="26" fill="url(#shine)"/>)svg",
                                                                {{"depth", face.depth.Svg()}, {"rim", face.rim}})),
                                    size, size);
    const Raster glyph = studio.Source(name, size, size);
    // The drop is laid first so that the glyph covers it. It sits size / 30 pixels lower: 5 at
    // size 150, 3 at 110. The rim is read back as a hex colour, so a paint reference would not do
    // here.
    button.Over(glyph.Silhouette(Rgba::Hex(face.rim).WithAlpha(150)), 0, size / 30);
    button.Over(glyph, 0, 0);
    return button;
}

// ---- money

/// An icon source with a "$" on it, at `size` pixels; the sign's centre is given in 120ths of the size.
Raster DollarIcon(const Studio& studio, const std::string& name, int size, Rgba ink, double centreX, double centreY) {
    Raster icon = studio.Source(name, size, size);
    LetterStyle style;
    // At size 120 the sign has 40 points and an outline of 3; at 72 it has 24 points, and the
    // outline of 72 / 40 = 1 is raised to 2.
    style.points = size * 40 / 120;
    style.outline = std::max(2, size / 40);
    style.outlineColour = ink;
    const double scale = size / 120.0;
    // Rounded rather than cut: at size 72 the scale is 0.6, so a centre of (52, 68) lands on (31,
    // 41).
    icon.OverCentred(studio.Bold().Draw("$", style).Trimmed(), static_cast<int>(std::lround(centreX * scale)),
                     static_cast<int>(std::lround(centreY * scale)));
    return icon;
}

using IconAt = std::function<Raster(const Studio&, int size)>;

const std::map<std::string, IconAt, std::less<>>& MoneyIcons() {
    // Built once and not changed afterwards; the recipes keep references to the functions in it.
    static const std::map<std::string, IconAt, std::less<>> icons{
        {"Gold", [](const Studio& studio, int size) { return studio.Source("Icon_Gold", size, size); }},
        {"Cash", [](const Studio& studio,
                    int size) { return DollarIcon(studio, "Icon_Cash", size, Rgba::Hex("#0B3D72"), 52, 68); }},
        {"GiftCard", [](const Studio& studio,
                        int size) { return DollarIcon(studio, "Icon_GiftCard", size, Rgba::Hex("#8A2A05"), 46, 66); }},
    };
    return icons;
}

/// A flying reward: the icon on a soft warm glow.
Raster FlyingIcon(const Studio& studio, const IconAt& icon) {
    constexpr int size = 96;
    Raster fly = Raster::FromSvg(Document(size, size, R"svg(<defs>
<radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#FFF3BF" stop-opacity="0.9"/><stop offset="55%" stop-color="#FFD43B" stop-opacity="0.35"/><stop offset="100%" stop-color="#FFD43B" stop-opacity="0"/></radialGradient>
</defs><circle cx="48" cy="48" r="48" fill="url(#glow)"/>)svg"));
    // An icon of 72 on a 96-pixel glow leaves 12 pixels of glow on each side.
    fly.OverCentred(icon(studio, 72), size / 2, size / 2);
    return fly;
}

// ---- spin dial

/// 12 sectors of 30 degrees, sector k spanning k × 30 to (k + 1) × 30 degrees clockwise from the top,
/// so that with the pointer at the top a dial turned by a degrees shows the sector of a: Amazon, gold,
/// PayPal, repeated.
std::string DialDocument() {
    constexpr double centre = 400.0;
    constexpr double radius = 352.0;
    // Gives "x y" for a path, with the angle measured clockwise from the top. As y grows downwards
    // in SVG, the cosine is subtracted: 0 degrees at 352 is "400.00 48.00", 90 degrees is "752.00
    // 400.00".
    const auto point = [](double degrees, double distance) {
        const double radians = degrees * std::numbers::pi / 180.0;
        return Number(centre + distance * std::sin(radians)) + " " + Number(centre - distance * std::cos(radians));
    };
    struct SectorLook {
        std::string_view light;
        std::string_view dark;
        std::string_view emblem;
    };
    // The order decides which sector shows which emblem, so it must agree with whatever turns the
    // dial. Each emblem is drawn upright at the top, around (400, 140), and rotated into its
    // sector later.
    const std::array<SectorLook, 3> looks{{
        {"#FFC078", "#F76707",
         R"svg(<rect x="368" y="118" width="64" height="46" rx="9" fill="#FFFFFF" fill-opacity="0.95"/><rect x="368" y="118" width="64" height="46" rx="9" fill="none" stroke="#C2410C" stroke-width="4"/><rect x="393" y="118" width="12" height="46" fill="#E8590C"/><rect x="368" y="134" width="64" height="10" fill="#E8590C"/>)svg"},
        {"#FFF3BF", "#FCC419",
         R"svg(<circle cx="400" cy="140" r="30" fill="#F59F00" stroke="#A55D00" stroke-width="5"/><circle cx="400" cy="140" r="19" fill="#FFE066"/><circle cx="394" cy="133" r="6" fill="#FFFFFF" fill-opacity="0.8"/>)svg"},
        {"#A5D8FF", "#228BE6",
         R"svg(<rect x="366" y="116" width="68" height="50" rx="11" fill="#1864AB" stroke="#FFFFFF" stroke-width="5"/><rect x="408" y="130" width="26" height="22" rx="6" fill="#FFFFFF"/><circle cx="418" cy="141" r="5" fill="#1864AB"/>)svg"},
    }};
    std::string body = R"svg(<defs>
<radialGradient id="rim" cx="50%" cy="50%" r="50%"><stop offset="86%" stop-color="#FFE066"/><stop offset="93%" stop-color="#F59F00"/><stop offset="100%" stop-color="#A55D00"/></radialGradient>
<radialGradient id="hub" cx="40%" cy="35%" r="65%"><stop offset="0%" stop-color="#FFF3BF"/><stop offset="60%" stop-color="#FAB005"/><stop offset="100%" stop-color="#A55D00"/></radialGradient>)svg";
    // One gradient per look, s0 to s2, each shared by four sectors.
    for (std::size_t look = 0; look < looks.size(); ++look) {
        body += Fill(
            R"svg(<radialGradient id="s{n}" cx="50%" cy="50%" r="50%"><stop offset="20%" stop-color="{light}"/><stop offset="100%" stop-color="{dark}"/></radialGradient>)svg",
            {{"n", std::to_string(look)},
             {"light", std::string(looks[look].light)},
             {"dark", std::string(looks[look].dark)}});
    }
    body += R"svg(</defs>
<circle cx="400" cy="408" r="398" fill="#5F3A00" fill-opacity="0.45"/>
<circle cx="400" cy="400" r="398" fill="url(#rim)"/>
<circle cx="400" cy="400" r="356" fill="#7A3E00"/>)svg";
    for (int sector = 0; sector < 12; ++sector) {
        const double from = sector * 30.0;
        const std::size_t look = static_cast<std::size_t>(sector % 3);
        // The arc flags choose the short way round, clockwise. Sector 4 runs from 120 to 150
        // degrees and uses look 4 % 3 = 1.
        body += Fill(R"svg(<path d="M 400 400 L {a} A {r} {r} 0 0 1 {b} Z" fill="url(#s{n})"/>)svg",
                     {{"a", point(from, radius)},
                      {"b", point(from + 30.0, radius)},
                      {"r", Number(radius)},
                      {"n", std::to_string(look)}});
        // Half a sector more turns the emblem to the middle: 135 degrees for sector 4.
        body += Fill(R"svg(<g transform="rotate({turn} 400 400)">{emblem}</g>)svg",
                     {{"turn", Number(from + 15.0)}, {"emblem", std::string(looks[look].emblem)}});
    }
    // A second loop, as a line lies half on each neighbour and the next sector would cover part of
    // it.
    for (int edge = 0; edge < 12; ++edge) {
        body += Fill(R"svg(<path d="M 400 400 L {p}" stroke="#FFFFFF" stroke-opacity="0.85" stroke-width="5"/>)svg",
                     {{"p", point(edge * 30.0, radius)}});
        // The studs sit at 376, about midway between the dark ring's edge at 356 and the rim's at
        // 398.
        body += Fill(R"svg(<circle cx="{x}" cy="{y}" r="11" fill="#FFFFFF" stroke="#E8590C" stroke-width="3"/>)svg",
                     {{"x", Number(centre + 376.0 * std::sin(edge * std::numbers::pi / 6.0))},
                      {"y", Number(centre - 376.0 * std::cos(edge * std::numbers::pi / 6.0))}});
    }
    // Drawn last, so the hub hides the point where the dividing lines meet.
    body += R"svg(<circle cx="400" cy="400" r="352" fill="none" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="4"/>
<circle cx="400" cy="406" r="74" fill="#5F3A00" fill-opacity="0.5"/>
<circle cx="400" cy="400" r="72" fill="url(#hub)" stroke="#A55D00" stroke-width="6"/>
<circle cx="400" cy="400" r="36" fill="#E03131" stroke="#FFFFFF" stroke-width="6"/>
<ellipse cx="388" cy="386" rx="12" ry="8" fill="#FFFFFF" fill-opacity="0.7"/>)svg";
    return Document(800, 800, body);
}

// ---- captions: buttons, ribbons and headers whose template shows no label read their caption here

/// A white screen with a play mark in the face's rim colour: the claim plays a video first.
Raster VideoGlyph(Rgba rim) {
    return Raster::FromSvg(Document(76, 56,
                                    Fill(R"svg(<rect x="3" y="3" width="70" height="50" rx="12" fill="#FFFFFF"/>
<path d="M 30 15 L 30 41 L 52 28 Z" fill="{rim}"/>)svg",
                                         {{"rim", rim.Svg()}})));
}

/// A button with its caption, after a glyph: none, the video glyph, or a source drawn at 60 × 60.
struct CaptionedButton {
    std::string_view name;
    std::string_view top;
    std::string_view bottom;
    std::string_view caption;
    std::string_view glyph;
};

// A marker, not a source name: it is compared before sources are looked up, so a source called
// "Video" could not serve as a button glyph.
constexpr std::string_view videoGlyph = "Video";
constexpr std::string_view greyTop = "#CED4DA";
constexpr std::string_view greyBottom = "#868E96";

constexpr std::array<CaptionedButton, 10> captionedButtons{{
    {"Btn_Claim_Video", "#FFA94D", "#E8590C", "Claim", videoGlyph},
    {"Btn_Claim_Free", "#51CF66", "#2B8A3E", "Claim", ""},
    {"Btn_Refill_Video", "#FFA94D", "#E8590C", "Refill", videoGlyph},
    {"Btn_Spin_Go", "#51CF66", "#2B8A3E", "SPIN", ""},
    {"Btn_Redeem", "#51CF66", "#2B8A3E", "Redeem", ""},
    {"Btn_Task_Go", greyTop, greyBottom, "Go", ""},
    {"Btn_Task_Claimed", greyTop, greyBottom, "Claimed", "Check_Mark"},
    // The stage tags of a redeemed tier.
    {"Tag_Review", "#FFA94D", "#E8590C", "In review", ""},
    {"Tag_Progress", "#4DABF7", "#1971C2", "In progress", ""},
    {"Tag_Done", "#51CF66", "#2B8A3E", "Done", ""},
}};

Raster CaptionedButtonSprite(const Studio& studio, const CaptionedButton& button) {
    const Rgba bottom = Rgba::Hex(button.bottom);
    Raster face = MainButton(Rgba::Hex(button.top), bottom);
    // The same shade that Face::Of gives the rim, so lettering, video glyph and button edge match.
    const Rgba ring = bottom.Darker(0.35f);
    std::optional<Raster> glyph;
    if (button.glyph == videoGlyph) {
        glyph = VideoGlyph(ring);
    } else if (!button.glyph.empty()) {
        glyph = studio.Source(button.glyph, 60, 60);
    }
    // Centred on the 400-pixel face at the middle of its rim. A width of 330 keeps the caption
    // inside the body, which is 380 wide.
    PutCaption(studio, face, button.caption, ring, {200, 70, 330, 66}, glyph);
    return face;
}

/// A title on the ribbon or in the header, after the icon the title used to show alone.
struct CaptionedTitle {
    std::string_view name;
    std::string_view caption;
    // On a ribbon, a key of MoneyIcons or else a source name; in a header, the name of a round
    // button.
    std::string_view icon;
};

constexpr std::array<CaptionedTitle, 5> ribbonTitles{{
    {"Ribbon_Account", "Bind Account", "Cash"},
    {"Ribbon_Activity", "Special Cash Out", "Cash"},
    {"Ribbon_Confirm", "Cash Out", "Cash"},
    {"Ribbon_Records", "Order Records", "parts/Stage_Done"},
    {"Ribbon_Status", "Order Status", "parts/Stage_Review"},
}};

constexpr std::array<CaptionedTitle, 2> headerTitles{{
    {"Title_Tasks", "Tasks", "Btn_Task"},
    {"Title_Shop", "Shop", "Btn_Shop"},
}};

Raster RibbonSprite(const Studio& studio, const CaptionedTitle& title) {
    // As wide as the templates lay it, so the caption is not stretched with it.
    Raster ribbon = studio.Stretched("Panel_Ribbon", 1000, 160);
    constexpr int iconSize = 84;
    // Money icons are tried first, so "Cash" gets its dollar sign, while "parts/Stage_Done" is not
    // in that map and is read as a source.
    const auto money = MoneyIcons().find(title.icon);
    Raster icon =
        money != MoneyIcons().end() ? money->second(studio, iconSize) : studio.Source(title.icon, iconSize, iconSize);
    // The red band runs from x 105 to 895; the close button covers its right end.
    PutCaption(studio, ribbon, title.caption, Rgba::Hex("#6B1111"), {500, 68, 640, 62}, std::move(icon));
    return ribbon;
}

Raster HeaderSprite(const Studio& studio, const CaptionedTitle& title) {
    // No panel is drawn behind the title; the sprite is the round button and the lettering. The
    // button's 120 pixels fit the height of 140.
    Raster header(560, 140);
    PutCaption(studio, header, title.caption, Rgba::Hex("#3B1A6B"), {280, 70, 540, 76},
               RoundButton(studio, RoundButtonLook(title.icon), 120));
    return header;
}

// ---- the kit

const std::map<std::string, Recipe, std::less<>>& Recipes() {
    // Filled once, on the first call. A name assigned twice would keep the later recipe.
    static const std::map<std::string, Recipe, std::less<>> recipes = [] {
        std::map<std::string, Recipe, std::less<>> kit;
        for (int level = 1; level <= tileLevels; ++level) {
            // The level is captured by value, as the loop variable is gone when the recipe runs.
            kit["Element_" + std::to_string(level)] = [level](const Studio& studio) { return Tile(studio, level); };
        }
        const std::array<std::tuple<std::string_view, std::string_view, std::string_view>, 4> mainButtons{{
            {"Btn_Green", "#51CF66", "#2B8A3E"},
            {"Btn_Orange", "#FFA94D", "#E8590C"},
            {"Btn_Blue", "#4DABF7", "#1971C2"},
            {"Btn_Grey", "#CED4DA", "#868E96"},
        }};
        for (const auto& [name, top, bottom] : mainButtons) {
            // The table above is local to this function, so the two views are copied; the literals
            // they point to live as long as the program.
            kit[std::string(name)] = [top = top, bottom = bottom](const Studio&) {
                return MainButton(Rgba::Hex(top), Rgba::Hex(bottom));
            };
        }
        for (const RoundLook& look : roundButtons) {
            // A reference is enough here, since the table is at namespace scope and outlives the
            // recipes. The captioned buttons and titles below rely on the same.
            kit[std::string(look.name)] = [&look](const Studio& studio) {
                return RoundButton(studio, look, look.size);
            };
        }
        for (const auto& [kind, icon] : MoneyIcons()) {
            // Gold needs no recipe, as DrawSprite falls back to the source Icon_Gold. The
            // condition covers the icon alone; a flying version is made for every kind.
            if (kind != "Gold")
                kit["Icon_" + kind] = [&icon = icon](const Studio& studio) { return icon(studio, 120); };
            kit["Fly_" + kind] = [&icon = icon](const Studio& studio) { return FlyingIcon(studio, icon); };
        }
        kit["Spin_Dial"] = [](const Studio&) { return Raster::FromSvg(DialDocument()); };
        for (const CaptionedButton& button : captionedButtons) {
            kit[std::string(button.name)] = [&button](const Studio& studio) {
                return CaptionedButtonSprite(studio, button);
            };
        }
        for (const CaptionedTitle& title : ribbonTitles) {
            kit[std::string(title.name)] = [&title](const Studio& studio) { return RibbonSprite(studio, title); };
        }
        for (const CaptionedTitle& title : headerTitles) {
            kit[std::string(title.name)] = [&title](const Studio& studio) { return HeaderSprite(studio, title); };
        }
        return kit;
    }();
    return recipes;
}

}  // namespace

std::vector<std::string> SpriteNames(const std::filesystem::path& sources) {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Recipes()) names.push_back(name);
    // Subfolders are not entered, so a source such as one under "parts" is not listed as a sprite
    // by itself. A folder that cannot be opened throws.
    for (const auto& entry : std::filesystem::directory_iterator(sources)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg")
            names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified, and `unique` drops neighbours only, so the sort must come
    // first. Duplicates arise where a recipe and a source share a name, as with Btn_Close and its
    // glyph.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

Raster DrawSprite(const Studio& studio, const std::string& name) {
    const auto recipe = Recipes().find(name);
    // The recipe wins over a source of the same name: Btn_Close gives the finished button, not its
    // bare glyph.
    return recipe != Recipes().end() ? recipe->second(studio) : studio.Source(name);
}

}  // namespace art
