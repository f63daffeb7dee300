#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <utility>

#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectTree.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/Heap.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/Utf8.h"
#include "engine/render/FontCache.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/detail/PlainRect.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

/// Seconds of one blink of the caret: shown for the first half, hidden for the second.
constexpr double blinkPeriod = 1.0;

std::uint8_t Tinted(std::uint8_t channel, float tint) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(static_cast<float>(channel) * tint, 0.0f, 255.0f)));
}

/// Where a local point lands in SDL's frame: world units are pixels from the lower-left corner.
SDL_FPoint ToFrame(const Matrix4& toWorld, Vector3 local, int frameHeight) {
    const Vector4 world = toWorld * Vector4(local, 1.0f);
    return {world.x, static_cast<float>(frameHeight) - world.y};
}

/// Whether the transform neither turns nor shears: its quads are upright rectangles in the frame.
bool IsUpright(const Matrix4& toWorld) {
    return toWorld[0][1] == 0.0f && toWorld[1][0] == 0.0f;
}

/// Every pixel of the sprite, stretched over nothing else.
detail::SpriteHolding Whole(const Sprite& sprite) {
    return {{sprite.Width(), sprite.Height()}, {}};
}

/// Whether the sprite held so draws where it is wanted so: the same way, or held whole.
bool Serves(const Sprite& sprite, const detail::SpriteHolding& held, const detail::SpriteHolding& wanted) {
    return held == Whole(sprite) || held == wanted;
}

/// The pixels at that size, when it is smaller; the pixels as they are when they cannot be scaled.
Sprite::SurfacePtr AtSize(Sprite::SurfacePtr pixels, SDL_Point size) {
    const auto [width, height] = size;
    if (width >= pixels->w && height >= pixels->h) return pixels;
    Sprite::SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixels->format->format));
    if (!scaled || SDL_SoftStretchLinear(pixels.get(), nullptr, scaled.get(), nullptr) != 0) return pixels;
    return scaled;
}

/// The whole pixels' parts stretched where they are drawn, on a clear texture; the whole pixels when that fails.
Sprite::SurfacePtr Compose(Sprite::SurfacePtr whole, const detail::SpriteHolding& holding) {
    Sprite::SurfacePtr composed(
        SDL_CreateRGBSurfaceWithFormat(0, holding.size.x, holding.size.y, 32, whole->format->format));
    if (!composed) return whole;
    for (detail::SpritePiece piece : holding.pieces) {
        if (SDL_SoftStretchLinear(whole.get(), &piece.from, composed.get(), &piece.to) != 0) return whole;
    }
    return composed;
}

Color operator*(const Color& one, const Color& other) {
    return {one.r * other.r, one.g * other.g, one.b * other.b, one.a * other.a};
}

}  // namespace

bool detail::SpritePiece::operator==(const SpritePiece& other) const {
    return SDL_RectEquals(&from, &other.from) && SDL_RectEquals(&to, &other.to);
}

bool detail::SpriteHolding::operator==(const SpriteHolding& other) const {
    return size.x == other.size.x && size.y == other.size.y && pieces == other.pieces;
}

void Renderer::TextureRelease::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Renderer::Renderer(SDL_Renderer& target, FontCache& fonts) : target_(target), fonts_(fonts) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&target_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) software_ = true;
}

Renderer::~Renderer() = default;

void Renderer::FollowScene() {
    // A scene that ended takes its sprites along; the next one decodes what it draws.
    const std::uint64_t scene = ObjectTree::Current().EndedScenes();
    if (scene == spritesScene_) return;
    // A window's first scene follows none, so its first draw has nothing to hand back.
    sceneBefore_ = spritesScene_.has_value();
    sprites_.clear();
    spritesScene_ = scene;
    SDL_GetRendererOutputSize(&target_, &width_, &height_);
    // Decodes still running for a scene that ended finish before the next begin.
    decoders_.clear();
    decodes_.clear();
    Gathered shown = Gather();
    StartDecodes(std::move(shown.sprites));
    // The scene's fonts find and open their faces beside the decodes, before its first draw lays out texts.
    std::vector<std::string> fonts;
    for (const Text* text : shown.texts) fonts.push_back(text->font);
    fonts_.MakeAhead(fonts);
    firstDrawOfScene_ = true;
    drawsOfScene_ = 0;
}

Renderer::Gathered Renderer::Gather() {
    Gathered gathered;
    gathering_ = &gathered;
    DrawRoots();
    gathering_ = nullptr;
    return gathered;
}

void Renderer::Draw() {
    SDL_GetRendererOutputSize(&target_, &width_, &height_);
    SDL_RenderSetClipRect(&target_, nullptr);
    SDL_SetRenderDrawColor(&target_, 0, 0, 0, 255);
    SDL_RenderClear(&target_);
    SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);
    FollowScene();
    const bool firstOfScene = std::exchange(firstDrawOfScene_, false);
    if (firstOfScene) {
        Gathered shown = Gather();
        // What the frames since the window opened added (a pop-up, new tiles) or show at another size decodes
        // beside the rest.
        std::erase_if(shown.sprites, [this](const WantedSprite& wanted) {
            const auto pending = decodes_.find(wanted.sprite);
            return pending != decodes_.end() && Serves(*wanted.sprite, pending->second.holding, wanted.holding);
        });
        StartDecodes(std::move(shown.sprites));
        // The texts as this frame draws them, their glyphs rasterised while the sprites still decode.
        for (Text* text : shown.texts) {
            GlyphAtlas* atlas = nullptr;
            LayOut(*text, atlas);
        }
    }

    GameObject* selected = EventSystem::Current().CurrentSelected();
    focused_ = selected ? selected->GetComponent<InputField>() : nullptr;
    if (focused_ && !focused_->IsFocused()) focused_ = nullptr;
    if (focused_ != blinking_.Get()) {
        blinking_ = focused_;
        blinkSince_ = Time::UnscaledSinceStart();
    }

    DrawRoots();
    decodes_.clear();
    decoders_.clear();
    SDL_RenderSetClipRect(&target_, nullptr);
    // Fonts drop the atlases of sizes no longer used; their textures go too. One drawn again is remade.
    std::erase_if(atlases_, [](const auto& entry) { return !entry.second.drawn; });
    for (auto& [atlas, texture] : atlases_) texture.drawn = false;
    // What the scene that ended held, and what its decoding needed, goes back to the system where it lies at the
    // heap's top; once more when the video driver has let go of the textures it dropped with that scene, some
    // frames on.
    constexpr int driverReleaseDraws = 60;
    const bool driverReleased = drawsOfScene_ < driverReleaseDraws && ++drawsOfScene_ == driverReleaseDraws;
    if ((firstOfScene && sceneBefore_) || driverReleased) Heap::ReturnFreeTop();
}

/// Sprites decoded by whichever thread takes the next one.
struct Renderer::DecodeWork {
    explicit DecodeWork(std::vector<WantedSprite> toDecode) : sprites(std::move(toDecode)), results(sprites.size()) {}

    void Run() {
        for (std::size_t index = next++; index < sprites.size(); index = next++) {
            try {
                results[index].set_value(Prepare(*sprites[index].sprite, sprites[index].holding));
            } catch (...) {
                results[index].set_exception(std::current_exception());
            }
        }
    }

    const std::vector<WantedSprite> sprites;
    std::vector<std::promise<Prepared>> results;
    std::atomic<std::size_t> next = 0;
};

void Renderer::DrawRoots() {
    for (GameObject* root : GameObject::SceneRoots()) {
        const auto* canvas = root->GetComponent<Canvas>();
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        canvasScale_ = canvas->ScaleFactor();
        DrawTree(*root, Matrix4(1.0f), std::nullopt);
    }
}

void Renderer::StartDecodes(std::vector<WantedSprite> sprites) {
    // A scene's sprites are most of its first frame's work, and each decodes on its own. Its background
    // takes about as long as all the others, so a few threads are enough; each more costs its start.
    constexpr std::size_t mostDecoders = 4;
    const std::size_t count =
        std::min({sprites.size(), mostDecoders, std::size_t{std::thread::hardware_concurrency()}});
    if (count < 2) return;
    auto work = std::make_shared<DecodeWork>(std::move(sprites));
    for (std::size_t index = 0; index < work->sprites.size(); ++index) {
        const WantedSprite& wanted = work->sprites[index];
        decodes_[wanted.sprite] = {work->results[index].get_future(), wanted.holding};
    }
    for (std::size_t decoder = 0; decoder < count; ++decoder) {
        decoders_.emplace_back([work] {
            work->Run();
            // A failed decode leaves SDL's error text in this thread's storage, which SDL frees only for its own
            // threads.
            SDL_TLSCleanup();
        });
    }
}

void Renderer::DrawTree(GameObject& object, const Matrix4& parentToWorld, Clip clip) {
    if (!object.ActiveSelf()) return;
    const Matrix4 toWorld = parentToWorld * object.GetTransform()->LocalMatrix();
    const auto* mask = object.GetComponent<RectMask2D>();
    if (mask && mask->IsActiveAndEnabled()) {
        if (const std::optional<SDL_Rect> bounds = FrameBounds(object, toWorld)) {
            SDL_Rect inside = *bounds;
            if (clip && !SDL_IntersectRect(&*clip, &*bounds, &inside)) return;
            if (inside.w <= 0 || inside.h <= 0) return;
            clip = inside;
        }
    }
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        RunGuarded(object.name, "draw", [&] { DrawGraphic(*graphic, toWorld, clip); });
    }
    for (const auto& child : object.Children()) DrawTree(*child, toWorld, clip);
}

std::optional<SDL_Rect> Renderer::FrameBounds(const GameObject& object, const Matrix4& toWorld) const {
    const RectTransform* rect = object.GetRectTransform();
    if (!rect) return std::nullopt;
    const Rect local = rect->GetRect();
    constexpr float far = std::numeric_limits<float>::max();
    float left = far;
    float right = -far;
    float top = far;
    float bottom = -far;
    const Vector2 corners[] = {
        local.Min(), local.Max(), {local.x, local.y + local.height}, {local.x + local.width, local.y}};
    for (const Vector2 corner : corners) {
        const SDL_FPoint point = ToFrame(toWorld, Vector3(corner, 0.0f), height_);
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    const auto x = static_cast<int>(std::lround(left));
    const auto y = static_cast<int>(std::lround(top));
    return SDL_Rect{x, y, static_cast<int>(std::lround(right)) - x, static_cast<int>(std::lround(bottom)) - y};
}

void Renderer::DrawGraphic(Graphic& graphic, const Matrix4& toWorld, const Clip& clip) {
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        if (gathering_) {
            gathering_->texts.push_back(text);
            return;
        }
        GlyphAtlas* atlas = nullptr;
        const Mesh* glyphs = LayOut(*text, atlas);
        SDL_Texture* texture = glyphs ? TextureOf(*atlas) : nullptr;
        if (!texture) return;
        Submit(*glyphs, toWorld, text->Tint(), texture, clip);
        if (focused_ && focused_->textComponent.Get() == text) DrawCaret(*focused_, *text, *glyphs, toWorld, clip);
        return;
    }
    auto* image = dynamic_cast<Image*>(&graphic);
    if (gathering_) {
        if (!image || !image->sprite) return;
        Holding holding = HoldingFor(*image, toWorld);
        const auto [seen, added] = gathering_->seen.try_emplace(image->sprite, gathering_->sprites.size());
        if (added) {
            gathering_->sprites.push_back({image->sprite, std::move(holding)});
        } else if (gathering_->sprites[seen->second].holding != holding) {
            gathering_->sprites[seen->second].holding = Whole(*image->sprite);
        }
        return;
    }
    SDL_Texture* texture = nullptr;
    Color tint = graphic.Tint();
    bool opaque = false;
    const Mesh* mesh = &graphic.GetMesh();
    if (image && image->sprite) {
        const SpriteTexture& drawn = TextureOf(*image->sprite, HoldingFor(*image, toWorld));
        if (drawn.uniform) {
            tint = tint * *drawn.uniform;
        } else {
            texture = drawn.texture.get();
            if (!texture) return;
            opaque = drawn.opaque;
        }
        if (!drawn.holding.pieces.empty()) mesh = &QuadOver(*mesh);
    }
    Submit(*mesh, toWorld, tint, texture, clip, opaque);
}

const Mesh* Renderer::LayOut(Text& text, GlyphAtlas*& atlas) {
    // A layout may grow or drop atlases of its font (new glyphs, sizes tried by best fit): glyphs placed
    // before that have stale coordinates, and the second request lays the text out again.
    text.GetMesh();
    const Mesh* glyphs = &text.GetMesh();
    atlas = fonts_.AtlasOf(FontLookup::Current().Get(text.font), text.DrawnFontSize());
    return atlas ? glyphs : nullptr;
}

const Mesh& Renderer::QuadOver(const Mesh& mesh) {
    Vector2 least{std::numeric_limits<float>::max()};
    Vector2 most{std::numeric_limits<float>::lowest()};
    for (const UIVertex& vertex : mesh.vertices) {
        least = glm::min(least, Vector2(vertex.position));
        most = glm::max(most, Vector2(vertex.position));
    }
    const Color32 tone = mesh.vertices.front().color;
    composedQuad_.Clear();
    // Top-left first, as an image's quads; textures count v from the top.
    composedQuad_.AddQuad({{least.x, most.y, 0.0f}, tone, {0, 0}}, {{most.x, most.y, 0.0f}, tone, {1, 0}},
                          {{most.x, least.y, 0.0f}, tone, {1, 1}}, {{least.x, least.y, 0.0f}, tone, {0, 1}});
    return composedQuad_;
}

void Renderer::DrawCaret(const InputField& field, Text& text, const Mesh& glyphs, const Matrix4& toWorld,
                         const Clip& clip) {
    if (std::fmod(Time::UnscaledSinceStart() - blinkSince_, blinkPeriod) >= blinkPeriod / 2) return;
    Font& font = FontLookup::Current().Get(text.font);
    const int size = text.DrawnFontSize();
    const Rect area = text.GetGameObject()->GetRectTransform()->GetRect();
    const std::u32string characters = Utf8::Decode(text.text);
    const std::size_t quads = glyphs.vertices.size() / 4;
    const std::size_t caret = std::min({field.CaretPosition(), characters.size(), quads});
    // The pen before a glyph is its quad's left edge less the glyph's own offset.
    const auto penBefore = [&](std::size_t glyph) {
        return glyphs.vertices[4 * glyph].position.x - font.GetGlyph(characters[glyph], size).offset.x;
    };
    float x = area.x + area.width * HorizontalFraction(text.alignment);
    if (caret > 0) {
        x = penBefore(caret - 1) + font.GetGlyph(characters[caret - 1], size).advance;
    } else if (quads > 0) {
        x = penBefore(0);
    }
    const float lineHeight = font.LineHeight(size);
    const float top = area.y + area.height - (area.height - lineHeight) * VerticalFraction(text.alignment);
    const float width = std::max(2.0f, static_cast<float>(size) / 12.0f);
    const Color32 tone = Color32::From(text.color);
    caret_.Clear();
    caret_.AddQuad({{x, top, 0.0f}, tone, {}}, {{x + width, top, 0.0f}, tone, {}},
                   {{x + width, top - lineHeight, 0.0f}, tone, {}}, {{x, top - lineHeight, 0.0f}, tone, {}});
    Submit(caret_, toWorld, text.Tint(), nullptr, clip);
}

Renderer::Holding Renderer::HoldingFor(Image& image, const Matrix4& toWorld) const {
    Holding whole = Whole(*image.sprite);
    // Only an upright picture is held as drawn. One drawn smaller than its canvas shows it is most likely
    // growing in, and shown at full size next.
    const float transform = std::min(glm::length(Vector2(toWorld[0])), glm::length(Vector2(toWorld[1])));
    if (!IsUpright(toWorld) || transform < 0.98f * canvasScale_) return whole;
    // A sliced sprite's parts are stretched by a software renderer at every frame, by a video driver for free.
    if (image.type == Image::Type::Sliced && !image.sprite->Border().IsEmpty()) {
        return software_ ? Composed(image, toWorld).value_or(std::move(whole)) : whole;
    }
    // A filled picture copies part of the sprite, whose edge a smaller texture would not hold on a whole pixel.
    if (image.type == Image::Type::Filled) return whole;
    // The quad's corners land on whole pixels, as `Submit` rounds them.
    const Rect area = image.DrawRect();
    const SDL_FPoint from = ToFrame(toWorld, Vector3(area.x, area.y, 0.0f), height_);
    const SDL_FPoint to = ToFrame(toWorld, Vector3(area.x + area.width, area.y + area.height, 0.0f), height_);
    const auto across = [](float a, float b) { return static_cast<int>(std::abs(std::round(b) - std::round(a))); };
    return {{std::clamp(across(from.x, to.x), 1, whole.size.x), std::clamp(across(from.y, to.y), 1, whole.size.y)}, {}};
}

std::optional<Renderer::Holding> Renderer::Composed(Image& image, const Matrix4& toWorld) const {
    // Mirrored, the parts would land the other way round from the texture's pixels.
    if (toWorld[0][0] <= 0.0f || toWorld[1][1] <= 0.0f) return std::nullopt;
    const std::vector<UIVertex>& vertices = image.GetMesh().vertices;
    if (vertices.empty() || vertices.size() % 4 != 0) return std::nullopt;
    // Where the mesh's corners land, rounded as `Submit` rounds them.
    const auto landing = [&](const UIVertex& vertex) {
        const SDL_FPoint point = ToFrame(toWorld, vertex.position, height_);
        return SDL_Point{static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
    };
    SDL_Point least{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    SDL_Point most{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (const UIVertex& vertex : vertices) {
        const SDL_Point point = landing(vertex);
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    Holding holding{{most.x - least.x, most.y - least.y}, {}};
    if (holding.size.x <= 0 || holding.size.y <= 0) return std::nullopt;
    const auto texel = [](float fraction, int pixels) {
        return static_cast<int>(std::lround(fraction * static_cast<float>(pixels)));
    };
    const int width = image.sprite->Width();
    const int height = image.sprite->Height();
    // Each quad of a sliced mesh starts at its top-left corner and has its bottom-right third.
    for (std::size_t quad = 0; quad < vertices.size(); quad += 4) {
        const UIVertex& topLeft = vertices[quad];
        const UIVertex& bottomRight = vertices[quad + 2];
        const SDL_Point from = landing(topLeft);
        const SDL_Point to = landing(bottomRight);
        const int left = texel(topLeft.uv.x, width);
        const int top = texel(topLeft.uv.y, height);
        holding.pieces.push_back(
            {{left, top, texel(bottomRight.uv.x, width) - left, texel(bottomRight.uv.y, height) - top},
             {from.x - least.x, from.y - least.y, to.x - from.x, to.y - from.y}});
    }
    return holding;
}

Renderer::Prepared Renderer::Prepare(const Sprite& sprite, const Holding& holding) {
    Prepared prepared;
    prepared.pixels = holding.pieces.empty() ? AtSize(sprite.Decode(holding.size.x, holding.size.y), holding.size)
                                             : Compose(sprite.Decode(), holding);
    const SDL_Surface& picture = *prepared.pixels;
    if (picture.format->BytesPerPixel != 4 || picture.w <= 0 || picture.h <= 0) return prepared;
    const Uint32 first = *static_cast<const Uint32*>(picture.pixels);
    const Uint32 alpha = picture.format->Amask;
    bool uniform = true;
    prepared.opaque = alpha != 0;
    for (int y = 0; y < picture.h && (uniform || prepared.opaque); ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture.pixels) + y * picture.pitch);
        for (int x = 0; x < picture.w; ++x) {
            uniform = uniform && row[x] == first;
            prepared.opaque = prepared.opaque && (row[x] & alpha) == alpha;
        }
    }
    if (!uniform) return prepared;
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
    SDL_GetRGBA(first, picture.format, &r, &g, &b, &a);
    prepared.uniform = Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return prepared;
}

const Renderer::SpriteTexture& Renderer::TextureOf(const Sprite& sprite, Holding holding) {
    SpriteTexture& cached = sprites_[&sprite];
    if (cached.spriteId == sprite.Id()) {
        if (Serves(sprite, cached.holding, holding)) return cached;
        // Drawn at another scale than its texture (it grows, pulses, or shows at two sizes): stretching a
        // scaled texture again would blur it, so from now on it is held whole and stretched once a draw.
        holding = Whole(sprite);
    }
    cached = {sprite.Id(), std::move(holding), nullptr, std::nullopt};
    // The decoded pixels live only until the texture holds them.
    Prepared prepared;
    try {
        const auto started = decodes_.find(&sprite);
        if (started != decodes_.end() && Serves(sprite, started->second.holding, cached.holding)) {
            cached.holding = started->second.holding;
            prepared = started->second.prepared.get();
        } else {
            prepared = Prepare(sprite, cached.holding);
        }
    } catch (const Fault& fault) {
        Debug::LogError("sprite '" + sprite.Name() + "' draws nothing: " + fault.what());
        cached.holding = Whole(sprite);  // not tried again at any size
        return cached;
    }
    cached.uniform = prepared.uniform;
    if (cached.uniform) {
        cached.holding = Whole(sprite);
        return cached;
    }
    cached.texture.reset(SDL_CreateTextureFromSurface(&target_, prepared.pixels.get()));
    if (!cached.texture) {
        Debug::LogError("cannot make a texture of sprite '" + sprite.Name() + "': " + SDL_GetError());
        return cached;
    }
    cached.opaque = prepared.opaque;
    SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(cached.texture.get(), SDL_ScaleModeLinear);
    return cached;
}

SDL_Texture* Renderer::TextureOf(GlyphAtlas& atlas) {
    AtlasTexture& cached = atlases_[&atlas];
    cached.drawn = true;
    const std::optional<SDL_Rect> changed = atlas.TakeChanges();
    if (!cached.texture || cached.serial != atlas.Serial() || cached.width != atlas.Width() ||
        cached.height != atlas.Height()) {
        cached.serial = atlas.Serial();
        cached.width = atlas.Width();
        cached.height = atlas.Height();
        cached.texture.reset(SDL_CreateTexture(&target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                               cached.width, cached.height));
        if (!cached.texture) {
            Debug::LogError(std::string("cannot make a glyph texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(cached.texture.get(), SDL_ScaleModeLinear);
        SDL_UpdateTexture(cached.texture.get(), nullptr, atlas.Surface().pixels, atlas.Surface().pitch);
    } else if (changed) {
        const SDL_Surface& pixels = atlas.Surface();
        const auto* first = static_cast<const Uint8*>(pixels.pixels) + changed->y * pixels.pitch + changed->x * 4;
        SDL_UpdateTexture(cached.texture.get(), &*changed, first, pixels.pitch);
    }
    return cached.texture.get();
}

void Renderer::Submit(const Mesh& mesh, const Matrix4& toWorld, const Color& tint, SDL_Texture* texture,
                      const Clip& clip, bool opaque) {
    if (mesh.indices.empty()) return;
    vertices_.clear();
    // SDL's software renderer copies each upright quad as a rectangle rounded on its own, which leaves a
    // hairline between quads that share an edge off the pixel grid (the parts of a sliced image); on whole
    // pixels the shared edge is one. A turned mesh keeps its exact corners.
    const bool upright = IsUpright(toWorld);
    for (const UIVertex& vertex : mesh.vertices) {
        const SDL_Color color{Tinted(vertex.color.r, tint.r), Tinted(vertex.color.g, tint.g),
                              Tinted(vertex.color.b, tint.b), Tinted(vertex.color.a, tint.a)};
        SDL_FPoint point = ToFrame(toWorld, vertex.position, height_);
        if (upright) point = {std::round(point.x), std::round(point.y)};
        vertices_.push_back({point, color, {vertex.uv.x, vertex.uv.y}});
    }
    indices_.assign(mesh.indices.begin(), mesh.indices.end());
    SDL_RenderSetClipRect(&target_, clip ? &*clip : nullptr);
    if (!texture) {
        if (const std::optional<SDL_Rect> rect = detail::PlainRect(vertices_, indices_)) {
            if (!SDL_RectEmpty(&*rect)) FillRect(*rect, vertices_.front().color);
            return;
        }
    }
    if (opaque) {
        const bool faded = std::any_of(vertices_.begin(), vertices_.end(),
                                       [](const SDL_Vertex& vertex) { return vertex.color.a < 255; });
        SDL_SetTextureBlendMode(texture, faded ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    if (SDL_RenderGeometry(&target_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size())) != 0) {
        Debug::LogError(std::string("cannot draw a mesh: ") + SDL_GetError());
    }
}

void Renderer::FillRect(const SDL_Rect& rect, const SDL_Color& color) {
    if (color.a < 255 && BlendStrips(rect, color)) return;
    // Opaque needs no blending, which is most of a software fill's cost.
    if (color.a == 255) SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&target_, color.r, color.g, color.b, color.a);
    if (SDL_RenderFillRect(&target_, &rect) != 0)
        Debug::LogError(std::string("cannot fill a rectangle: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);
}

bool Renderer::BlendStrips(const SDL_Rect& rect, const SDL_Color& color) {
    constexpr int stripRows = 64;
    if (!software_ || rect.w <= 0 || rect.h <= 0) return false;
    FillStrip& strip = fillStrip_;
    if (!strip.texture || strip.width < rect.w) {
        strip.texture.reset(
            SDL_CreateTexture(&target_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, rect.w, stripRows));
        strip.width = rect.w;
        strip.color.reset();
        if (!strip.texture) return false;
        SDL_SetTextureBlendMode(strip.texture.get(), SDL_BLENDMODE_BLEND);
    }
    const auto same = [&color](const SDL_Color& held) {
        return held.r == color.r && held.g == color.g && held.b == color.b;
    };
    if (!strip.color || !same(*strip.color)) {
        const std::vector<Uint32> pixels(static_cast<std::size_t>(strip.width) * stripRows,
                                         Uint32{color.r} << 16 | Uint32{color.g} << 8 | color.b);
        if (SDL_UpdateTexture(strip.texture.get(), nullptr, pixels.data(), strip.width * 4) != 0) return false;
        strip.color = color;
    }
    SDL_SetTextureAlphaMod(strip.texture.get(), color.a);
    for (int top = rect.y; top < rect.y + rect.h; top += stripRows) {
        const int rows = std::min(stripRows, rect.y + rect.h - top);
        const SDL_Rect from{0, 0, rect.w, rows};
        const SDL_Rect to{rect.x, top, rect.w, rows};
        if (SDL_RenderCopy(&target_, strip.texture.get(), &from, &to) != 0) {
            Debug::LogError(std::string("cannot fill a rectangle: ") + SDL_GetError());
            return true;
        }
    }
    return true;
}

Color32 Renderer::ReadPixel(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&target_, &width, &height);
    const SDL_Rect pixel{x, height - 1 - y, 1, 1};
    std::uint8_t rgba[4] = {0, 0, 0, 0};
    if (SDL_RenderReadPixels(&target_, &pixel, SDL_PIXELFORMAT_RGBA32, rgba, 4) != 0) {
        Debug::LogError(std::string("cannot read the frame: ") + SDL_GetError());
    }
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

Renderer::TextureUse Renderer::Textures() const {
    TextureUse use;
    for (const auto& [sprite, cached] : sprites_) {
        int width = 0;
        int height = 0;
        if (!cached.texture || SDL_QueryTexture(cached.texture.get(), nullptr, nullptr, &width, &height) != 0) continue;
        ++use.sprites;
        use.spriteBytes += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
    for (const auto& [atlas, cached] : atlases_) {
        if (!cached.texture) continue;
        ++use.atlases;
        use.atlasBytes += static_cast<std::size_t>(cached.width) * static_cast<std::size_t>(cached.height) * 4;
    }
    return use;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&target_, &width, &height);
    // Read in the frame's own order, which the software renderer copies as it is; the writer reorders the
    // rows on its threads.
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    const bool saved =
        frame && SDL_RenderReadPixels(&target_, nullptr, SDL_PIXELFORMAT_RGB888, frame->pixels, frame->pitch) == 0 &&
        WritePng(*frame, file.c_str(), PngPacking::Quick);
    if (!saved) Debug::LogError("cannot write the screenshot '" + file.string() + "': " + SDL_GetError());
    SDL_FreeSurface(frame);
    return saved;
}

}  // namespace engine
