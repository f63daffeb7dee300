#include "tools/gallery/GalleryPage.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace gallery {

namespace {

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

}  // namespace gallery
