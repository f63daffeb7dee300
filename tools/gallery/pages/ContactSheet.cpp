// Every sprite of bundle "image" with its name, on one sheet.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/PixelSheet.h"

namespace {

namespace fs = std::filesystem;

// In pixels of the sheet.
constexpr int sheetWidth = 1080;
constexpr int columns = 5;
constexpr int cellHeight = 260;
constexpr int headerHeight = 150;
constexpr int footer = 40;
// Inset between a cell's edge and its card; the picture is inset by twice as much, so a rim of
// card shows around it.
constexpr int gap = 10;
constexpr int labelHeight = 56;
const std::string font = "Font/FZZDHJW";

// Names of the .png files directly in the image folder, without extension. The folder is listed in
// no defined order, so the sort is what keeps the sheet the same from run to run.
std::vector<std::string> SpriteNames(const fs::path& assetRoot) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(assetRoot / "Android" / "image")) {
        if (entry.path().extension() == ".png") names.push_back(entry.path().stem().string());
    }
    // Numbers by value, so that "Element_2" comes before "Element_10".
    const auto key = [](const std::string& name) {
        // For a name made of digits only, find_last_not_of gives npos, and npos + 1 wraps to 0:
        // the prefix is empty and the whole name is the number.
        const std::size_t digits = name.find_last_not_of("0123456789") + 1;
        const std::string number = name.substr(digits);
        // "Element_10" becomes {"Element_", 10}. A name with no number gets -1 and so comes before
        // its numbered siblings. std::stoi throws when the trailing digits don't fit an int.
        return std::pair{name.substr(0, digits), number.empty() ? -1 : std::stoi(number)};
    };
    std::sort(names.begin(), names.end(),
              [&key](const std::string& left, const std::string& right) { return key(left) < key(right); });
    return names;
}

// Shared by the size callback and Build, so the registered size and the drawn canvas agree as long
// as the folder doesn't change in between.
int SheetHeight(std::size_t sprites) {
    // Rounds up to whole rows: 12 sprites give (12 + 4) / 5 = 3 rows and a height of 150 + 780 +
    // 40 = 970. No sprites give 0 rows, just header and footer.
    const auto rows = static_cast<int>((sprites + columns - 1) / columns);
    return headerHeight + rows * cellHeight + footer;
}

void Build(const gallery::PageContext& context) {
    const std::vector<std::string> names = SpriteNames(context.assetRoot);
    const auto height = static_cast<float>(SheetHeight(names.size()));
    engine::GameObject* root = gallery::CreateCanvas("ContactSheet");
    const gallery::PixelSheet sheet(*root, sheetWidth, height);
    sheet.Box("Backdrop", 0, 0, sheetWidth, height)->AddComponent<engine::Image>()->color = {0.14f, 0.09f, 0.3f, 1.0f};
    sheet.Label(*sheet.Box("Title", 0, 20, sheetWidth, headerHeight - 20),
                "Quintile sprites (" + std::to_string(names.size()) + ")", font, 52, {1.0f, 0.88f, 0.4f, 1.0f});

    const engine::AssetBundle& bundle = engine::AssetBundle::Load("image");
    const engine::Sprite* cellSprite = bundle.Find<engine::Sprite>("Round_Rect");
    const float cellWidth = static_cast<float>(sheetWidth) / columns;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Cells fill row by row. Index 7 is column 2 of row 1: left = 2 * 216 = 432, top = 150 +
        // 260 = 410.
        const float left = static_cast<float>(index % columns) * cellWidth;
        const float top = static_cast<float>(headerHeight + static_cast<int>(index / columns) * cellHeight);
        engine::GameObject* cell =
            sheet.Box("Cell", left + gap, top + gap, left + cellWidth - gap, top + cellHeight - gap);
        auto* card = cell->AddComponent<engine::Image>();
        card->sprite = cellSprite;
        card->color = {0.25f, 0.18f, 0.48f, 1.0f};
        // For index 7 the picture runs from 430 down to 614, where its caption starts.
        engine::GameObject* picture = sheet.Box(names[index], left + 2 * gap, top + 2 * gap, left + cellWidth - 2 * gap,
                                                top + cellHeight - labelHeight);
        auto* image = picture->AddComponent<engine::Image>();
        image->sprite = &bundle.LoadAsset<engine::Sprite>(names[index]);
        image->preserveAspect = true;
        engine::GameObject* caption = sheet.Box("Caption", left + gap, top + cellHeight - labelHeight,
                                                left + cellWidth - gap, top + cellHeight - gap);
        sheet.Label(*caption, names[index], font, 19, {0.93f, 0.9f, 1.0f, 1.0f});
    }
}

const bool registered =
    gallery::RegisterPage({"ContactSheet", 10, true,
                           [](const gallery::PageContext& context) {
                               return std::pair{sheetWidth, SheetHeight(SpriteNames(context.assetRoot).size())};
                           },
                           Build});

}  // namespace
