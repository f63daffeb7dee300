#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <string_view>

#include "engine/object/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace gallery {

/// What a page is drawn for: a fresh engine on the asset root, the game's components registered and the
/// language entry's texts loaded.
struct PageContext {
    std::filesystem::path assetRoot;
    /// "English", "Spanish", "Arabic", "Japanese" or "Portuguese".
    std::string entry;
    int width = 1080;
    int height = 1920;
};

/// An extra picture of the gallery, drawn by code. Add one as a single file in tools/gallery/pages/:
///
///     namespace {
///     void Build(const gallery::PageContext& context) { ... objects under gallery::CreateCanvas("Labels") ... }
///     const bool registered = gallery::RegisterPage({"Labels", 20, false, {}, Build});
///     }
///
/// The gallery builds the page into an empty scene, runs a second of frames and writes the last one. A page
/// of a pop-up opens its scene first with `gallery::OpenScene` (tools/gallery/Stage.h), so the pop-up
/// finds the screen layer, mask and pools it takes and is fitted to the screen.
struct Page {
    std::string name;
    /// Pages are drawn in this order (the contact sheet of every sprite is 10); then by name.
    int order = 100;
    /// Drawn once, to DIR/<name>.png at `size`; otherwise for every entry and screen size, to
    /// DIR/<entry>/<size>/<name>.png.
    bool once = false;
    /// The picture's size in pixels for a page drawn once; empty: 1080 × 1920.
    std::function<std::pair<int, int>(const PageContext&)> size;
    std::function<void(const PageContext&)> build;
    /// The templates this page shows opened as the game opens them; their bare template pages are left out.
    std::vector<std::string> shows{};
};

/// Adds a page; call it from a static initialiser. Returns true, for that initialiser.
bool RegisterPage(Page page);
/// Every registered page, in drawing order.
std::vector<Page> Pages();

/// A root object with a canvas over the whole screen, for a page's objects.
engine::GameObject* CreateCanvas(const std::string& name);
/// A child of `parent` filling the part between the anchors (fractions of the parent's rectangle).
engine::GameObject* Stretch(engine::GameObject& parent, const std::string& name, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax);
/// A child of `parent` showing the sprite of bundle "image", centred `position` design units from the
/// parent's centre. Throws `engine::MissingAssetFault` when there is no such sprite.
engine::Image* Picture(engine::GameObject& parent, std::string_view sprite, engine::Vector2 position,
                       engine::Vector2 size);

}  // namespace gallery
