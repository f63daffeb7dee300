#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include <SDL_render.h>

#include "engine/assets/Sprite.h"
#include "engine/object/Math.h"
#include "engine/object/Object.h"
#include "engine/ui/Mesh.h"

namespace engine {

class FontCache;
class GameObject;
class GlyphAtlas;
class Graphic;
class Image;
class InputField;
class Text;

namespace detail {

/// Part of a composed texture: the sprite's pixels `from` stretched over the texture's `to`.
struct SpritePiece {
    SDL_Rect from;
    SDL_Rect to;
    bool operator==(const SpritePiece& other) const;
};

/// How a texture holds its sprite: `size` pixels, over which the whole sprite is stretched or, when there are
/// pieces, which the pieces fill (a sliced sprite as it is drawn; the rest stays clear).
struct SpriteHolding {
    SDL_Point size{0, 0};
    std::vector<SpritePiece> pieces;
    bool operator==(const SpriteHolding& other) const;
};

}  // namespace detail

/// Draws the interface of the loaded scenes into an SDL renderer: every root with a running `Canvas`, in
/// root order, each tree in sibling order (later on top). Each graphic's mesh goes through its whole
/// transform chain with its vertex colours times its tint; images show their sprite, texts their glyphs
/// from the font's atlas, `RectMask2D` clips everything under it to its rectangle, and the focused input
/// field shows a blinking caret.
///
/// A sprite is decoded when it is first drawn and held only as its texture (a sprite of one colour only as
/// that colour), made at the scale it is drawn at when that is smaller: a software renderer then copies it
/// pixel for pixel instead of stretching it each frame, and the texture holds only the pixels the screen
/// shows. A software renderer also holds a sliced sprite composed at the size it is drawn, its parts stretched
/// once into the texture instead of at every frame. A sprite drawn at more than one scale (it grows, pulses,
/// or shows at two sizes) is held whole and stretched as it draws. One that cannot be decoded is logged once
/// and draws nothing. The textures go with the scene that drew them. The first frame of a scene decodes the
/// sprites it draws side by side on worker threads.
class Renderer {
public:
    /// Observes both; they must outlive the renderer.
    Renderer(SDL_Renderer& target, FontCache& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears the frame to black and draws it (not yet presented).
    void Draw();
    /// When the scene changed since the last call: drops the textures of the scene that ended and starts
    /// decoding the sprites the new one draws. `Draw` calls it; calling it earlier (as the window opens)
    /// lets the decoding overlap other start-up work.
    void FollowScene();
    /// The drawn pixel at (x, y) in screen pixels from the lower-left corner; read before presenting.
    Color32 ReadPixel(int x, int y) const;
    /// Writes the drawn frame as a PNG; false (and logged) when that fails.
    bool SaveScreenshot(const std::filesystem::path& file) const;

    /// The textures held now, with the bytes of their pixels.
    struct TextureUse {
        std::size_t sprites = 0;
        std::size_t spriteBytes = 0;
        std::size_t atlases = 0;
        std::size_t atlasBytes = 0;
    };
    TextureUse Textures() const;

private:
    struct TextureRelease {
        void operator()(SDL_Texture* texture) const;
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureRelease>;
    using Holding = detail::SpriteHolding;
    struct SpriteTexture {
        std::uint64_t spriteId = 0;
        /// Its pixels: the sprite's, fewer where it is drawn smaller, or its parts as they are drawn.
        Holding holding;
        /// Null when the sprite did not decode or is of one colour.
        TexturePtr texture;
        /// A sprite of one colour (a dimming mask) is drawn as a fill of it: a software renderer fills a
        /// rectangle many times faster than it stretches and blends a picture over it.
        std::optional<Color> uniform;
        /// Every pixel opaque: drawn unfaded, it is copied, not blended.
        bool opaque = false;
    };
    struct AtlasTexture {
        std::uint64_t serial = 0;
        int width = 0;
        int height = 0;
        bool drawn = false;
        TexturePtr texture;
    };
    /// Nothing: the whole frame.
    using Clip = std::optional<SDL_Rect>;

    struct DecodeWork;

    void DrawTree(GameObject& object, const Matrix4& parentToWorld, Clip clip);
    /// A sprite and how its texture holds it for the draw: the whole sprite for one drawn at several sizes.
    struct WantedSprite {
        const Sprite* sprite;
        Holding holding;
    };
    /// What a draw of the scene will need, in drawing order, found by walking the trees as a draw does.
    struct Gathered {
        /// Each once.
        std::vector<WantedSprite> sprites;
        std::unordered_map<const Sprite*, std::size_t> seen;
        std::vector<Text*> texts;
    };
    /// A sprite's pixels as its texture is made of them, and what they look like: the one colour they all
    /// share, if any, and whether all are opaque.
    struct Prepared {
        Sprite::SurfacePtr pixels;
        std::optional<Color> uniform;
        bool opaque = false;
    };
    struct PendingDecode {
        std::future<Prepared> prepared;
        Holding holding;
    };

    Gathered Gather();
    /// Starts decoding the sprites on threads that end once all are done.
    void StartDecodes(std::vector<WantedSprite> sprites);
    void DrawRoots();
    void DrawGraphic(Graphic& graphic, const Matrix4& toWorld, const Clip& clip);
    /// The text's glyph mesh laid out against the atlas as it is after the layout; null when the font has no
    /// atlas (the fixed font draws nothing).
    const Mesh* LayOut(Text& text, GlyphAtlas*& atlas);
    /// One quad over the bounds of the mesh, showing a composed texture whole.
    const Mesh& QuadOver(const Mesh& mesh);
    void DrawCaret(const InputField& field, Text& text, const Mesh& glyphs, const Matrix4& toWorld, const Clip& clip);
    /// The upright bounds of the object's rectangle in the frame; nothing off an interface object.
    std::optional<SDL_Rect> FrameBounds(const GameObject& object, const Matrix4& toWorld) const;
    /// How to hold the image's sprite for this draw: at the frame pixels it covers where that is fewer than the
    /// sprite's and it is copied whole and upright; composed as drawn where a software renderer draws it sliced,
    /// upright and at its full size; else the whole sprite.
    Holding HoldingFor(Image& image, const Matrix4& toWorld) const;
    /// The sliced image's parts as they land in the frame, relative to the corner of their bounds; nothing when
    /// one does not land on an upright rectangle the right way round.
    std::optional<Holding> Composed(Image& image, const Matrix4& toWorld) const;
    /// Decodes the sprite as held and looks it over; on any thread.
    static Prepared Prepare(const Sprite& sprite, const Holding& holding);
    const SpriteTexture& TextureOf(const Sprite& sprite, Holding holding);
    SDL_Texture* TextureOf(GlyphAtlas& atlas);
    /// `opaque`: the texture's every pixel is, so where the mesh fades nothing it is copied, not blended.
    void Submit(const Mesh& mesh, const Matrix4& toWorld, const Color& tint, SDL_Texture* texture, const Clip& clip,
                bool opaque = false);
    void FillRect(const SDL_Rect& rect, const SDL_Color& color);
    /// A see-through fill in a software renderer, copied band by band from a strip of its colour.
    bool BlendStrips(const SDL_Rect& rect, const SDL_Color& color);

    SDL_Renderer& target_;
    FontCache& fonts_;
    int width_ = 0;
    int height_ = 0;
    std::unordered_map<const Sprite*, SpriteTexture> sprites_;
    /// While `Gather` walks the trees: what it found so far.
    Gathered* gathering_ = nullptr;
    std::unordered_map<const Sprite*, PendingDecode> decodes_;
    /// The scale of the canvas being drawn.
    float canvasScale_ = 1.0f;
    /// The threads decoding them, joined once the frame that takes their results is drawn.
    std::vector<std::jthread> decoders_;
    /// The next draw is the first of a scene: it lays out its texts before drawing, while the decodes run,
    /// and hands the heap's free top back to the system after.
    bool firstDrawOfScene_ = false;
    /// The scene followed another, whose memory its first draw hands back.
    bool sceneBefore_ = false;
    /// Draws since the scene's first.
    int drawsOfScene_ = 0;
    /// The scene whose sprites `sprites_` holds, as a count of ended scenes.
    std::optional<std::uint64_t> spritesScene_;
    std::unordered_map<const GlyphAtlas*, AtlasTexture> atlases_;
    /// The software renderer blends a fill pixel by pixel, but copies a texture of one colour at one alpha
    /// several times faster: a dimming mask over the whole frame is drawn from this strip.
    struct FillStrip {
        TexturePtr texture;
        int width = 0;
        /// The colour its pixels hold; none before they are filled.
        std::optional<SDL_Color> color;
    };
    FillStrip fillStrip_;
    /// Only a software renderer blends fills and stretches pictures itself, each frame.
    bool software_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    Mesh caret_;
    Mesh composedQuad_;
    InputField* focused_ = nullptr;
    /// The field whose caret blinks and since when, in unscaled seconds.
    WeakRef<InputField> blinking_;
    double blinkSince_ = 0.0;
};

}  // namespace engine
