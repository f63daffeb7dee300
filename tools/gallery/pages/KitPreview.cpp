// The art kit put together the way the board screen uses it: background, counters, the well with its 5 × 5
// slots at 160 units and tiles of many levels, overlays and the gift tag, and the button row below.
#include <array>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/gallery/GalleryPage.h"

namespace {

constexpr float slotSpacing = 160.0f;
// Stage coordinates grow upwards from the centre, so the 860-unit well reaches from -540 to 320.
constexpr float boardCentreY = -110.0f;
// Row by row from the top left. Each value is also the number in a sprite name, so "Element_" plus
// that level has to exist in the bundle.
constexpr std::array<int, 25> levels{3, 5,  1, 8,  2, 12, 4, 6,  14, 7,  9, 1, 19,
                                     3, 10, 2, 11, 5, 16, 4, 13, 6,  18, 2, 15};

/// A dark rounded pill with an icon and an amount, as the counters along the top show them.
void Counter(engine::GameObject& root, const char* icon, const char* amount, engine::Vector2 centre) {
    engine::Image* pill = gallery::Picture(root, "Round_Rect", centre, {300, 84});
    pill->color = {0.07f, 0.04f, 0.2f, 0.75f};
    // The icon hangs 30 units over the pill's left end: it spans -180 to -80 around the centre,
    // while the pill starts at -150.
    gallery::Picture(root, icon, {centre.x - 130, centre.y}, {100, 100});
    // The label is a child of the pill, so its position is relative to the pill, unlike the
    // icon's, which is in root coordinates. Shifted 30 to the right, the 200-wide text begins at
    // -70 and clears the icon.
    engine::GameObject* label = engine::GameObject::CreateUI("Amount", pill->GetGameObject()->GetTransform());
    engine::RectTransform* rect = label->GetRectTransform();
    rect->anchoredPosition = {30, 0};
    rect->sizeDelta = {200, 84};
    auto* text = label->AddComponent<engine::Text>();
    text->text = amount;
    text->font = "Font/FZZDHJW";
    text->fontSize = 44;
    text->alignment = engine::TextAnchor::MiddleCenter;
}

void Build(const gallery::PageContext&) {
    engine::GameObject* root = gallery::CreateCanvas("KitPreview");
    gallery::Stretch(*root, "Background", {0, 0}, {1, 1})->AddComponent<engine::Image>()->sprite =
        &engine::AssetBundle::Load("image").LoadAsset<engine::Sprite>("Board_BG");
    // Both anchors at the middle make the stage a point, so all positions below count from the
    // canvas centre.
    engine::GameObject* stage = gallery::Stretch(*root, "Stage", {0.5f, 0.5f}, {0.5f, 0.5f});

    gallery::Picture(*stage, "Heart_Bar", {-230, 850}, {400, 70});
    // 16 units narrower and 20 lower than the bar, which leaves a rim of it visible around the
    // fill.
    engine::Image* fill = gallery::Picture(*stage, "Heart_Fill", {-230, 850}, {384, 50});
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillAmount = 0.7f;
    gallery::Picture(*stage, "Heart_Icon", {-430, 852}, {110, 110});
    Counter(*stage, "Icon_Gold", "12,500", {330, 850});
    Counter(*stage, "Icon_Cash", "$3.20", {-230, 730});
    Counter(*stage, "Icon_GiftCard", "$1.50", {330, 730});
    gallery::Picture(*stage, "Element_12", {0, 560}, {170, 170});

    gallery::Picture(*stage, "Board_Well", {0, boardCentreY}, {860, 860});
    for (int index = 0; index < 25; ++index) {
        const float x = static_cast<float>(index % 5 - 2) * slotSpacing;
        // Row 0 is the top one: index 7 is column 2 of row 1, at x = 0 and y = -110 + 160 = 50.
        const float y = boardCentreY + static_cast<float>(2 - index / 5) * slotSpacing;
        gallery::Picture(*stage, "Grid_Slot", {x, y}, {150, 150});
        const int level = levels[static_cast<std::size_t>(index)];
        gallery::Picture(*stage, "Element_" + std::to_string(level), {x, y}, {150, 150});
        // The higher threshold is tested first, so a tile gets one overlay at most: 14 gets Bot_Y,
        // 12 gets Element_HighLevel, 6 none.
        if (level >= 13) {
            gallery::Picture(*stage, "Bot_Y", {x, y}, {150, 150});
        } else if (level >= 7) {
            gallery::Picture(*stage, "Element_HighLevel", {x, y}, {150, 150});
        }
        // One tag lands on a tile with an overlay (level 14), one on a plain tile (level 5).
        if (index == 8 || index == 17) gallery::Picture(*stage, "Element_GiftTag", {x + 52, y + 52}, {60, 60});
    }
    constexpr std::array<const char*, 4> buttons{"Btn_Tools", "Btn_Task", "Btn_Spin", "Btn_Shop"};
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        // Steps of 220 from -330 put the four buttons at -330, -110, 110 and 330, symmetric about
        // the centre.
        gallery::Picture(*stage, buttons[index], {-330.0f + 220.0f * static_cast<float>(index), -720}, {150, 150});
    }
    gallery::Picture(*stage, "Btn_Settings", {440, 560}, {120, 120});
}

const bool registered = gallery::RegisterPage({"KitPreview", 11, true, {}, Build});

}  // namespace
