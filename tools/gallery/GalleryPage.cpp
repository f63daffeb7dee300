/*
 * Keeps the list of code-drawn pages and offers the helpers that build their objects. Pages add
 * themselves during static initialisation, and the gallery later reads them back as a sorted copy.
 * The helpers create UI objects under a canvas root or a given parent and set their rectangles.
 */
#include "tools/gallery/GalleryPage.h"

#include <algorithm>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace gallery {

namespace {

// A local static is built on first use, so a page file may register before this file's own statics
// are initialised; a namespace-scope vector would not promise that.
std::vector<Page>& Registered() {
    static std::vector<Page> pages;
    return pages;
}

}  // namespace

bool RegisterPage(Page page) {
    Registered().push_back(std::move(page));
    return true;
}

std::vector<Page> Pages() {
    std::vector<Page> pages = Registered();
    // Of two pages with order 60, "Board_Combo" comes before "Cashout_Account"; a page with order
    // 10 precedes both.
    std::sort(pages.begin(), pages.end(), [](const Page& left, const Page& right) {
        return left.order != right.order ? left.order < right.order : left.name < right.name;
    });
    return pages;
}

engine::GameObject* CreateCanvas(const std::string& name) {
    engine::GameObject* root = engine::GameObject::CreateUI(name);
    root->AddComponent<engine::Canvas>();
    return root;
}

engine::GameObject* Stretch(engine::GameObject& parent, const std::string& name, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent.GetTransform());
    engine::RectTransform* rect = object->GetRectTransform();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    // With a zero delta the rectangle is exactly the part between the anchors, with no margin
    // added.
    rect->sizeDelta = {0.0f, 0.0f};
    return object;
}

engine::Image* Picture(engine::GameObject& parent, std::string_view sprite, engine::Vector2 position,
                       engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::CreateUI(std::string(sprite), parent.GetTransform());
    engine::RectTransform* rect = object->GetRectTransform();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    auto* image = object->AddComponent<engine::Image>();
    // The image keeps a pointer to the bundle's sprite, so the sprite must outlive it.
    image->sprite = &engine::AssetBundle::Load("image").LoadAsset<engine::Sprite>(sprite);
    // As the templates draw it: a sprite with a border keeps its corners, any other stretches.
    image->type = engine::Image::Type::Sliced;
    return image;
}

}  // namespace gallery
