// The pop-up part of the kit together: a dimmed menu, the cream panel with its ribbon and close button,
// the spin dial under its pointer, the chest, the gift box cards and the four main buttons.
#include <array>
#include <string>
#include <utility>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "tools/gallery/GalleryPage.h"

namespace {

void Build(const gallery::PageContext&) {
    engine::GameObject* root = gallery::CreateCanvas("PopUpPreview");
    gallery::Stretch(*root, "Background", {0, 0}, {1, 1})->AddComponent<engine::Image>()->sprite =
        &engine::AssetBundle::Load("image").LoadAsset<engine::Sprite>("Menu_BG");
    // Sits between the background and the stage, so it darkens the menu to 40 % and leaves the
    // pop-up at full brightness.
    gallery::Stretch(*root, "Mask", {0, 0}, {1, 1})->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    engine::GameObject* stage = gallery::Stretch(*root, "Stage", {0.5f, 0.5f}, {0.5f, 0.5f});

    gallery::Picture(*stage, "Panel_BG", {0, 30}, {900, 1440});
    // The panel's top edge is at 30 + 720 = 750; the ribbon reaches 780 and so stands 30 units
    // above it.
    gallery::Picture(*stage, "Panel_Ribbon", {0, 700}, {760, 160});
    // The button's right edge, 395 + 55 = 450, is flush with the panel's.
    gallery::Picture(*stage, "Btn_Close", {395, 690}, {110, 110});
    gallery::Picture(*stage, "Spin_Dial", {0, 250}, {640, 640});
    // Placed over the dial's upper rim at 250 + 320 = 570, which the pointer crosses from 620 down
    // to 500.
    gallery::Picture(*stage, "Spin_Pointer", {0, 560}, {90, 120});
    gallery::Picture(*stage, "Chest", {-250, -230}, {240, 208});
    // Taller than the closed chest, so its centre is higher; both stand on nearly the same line,
    // -335 and -334.
    gallery::Picture(*stage, "Chest_Open", {30, -215}, {240, 240});
    gallery::Picture(*stage, "Card_Back", {250, -220}, {156, 204});
    // Sprite and x position; the row follows from the index, the first two above the others.
    constexpr std::array<std::pair<const char*, float>, 4> buttons{
        {{"Btn_Green", -205}, {"Btn_Orange", 205}, {"Btn_Blue", -205}, {"Btn_Grey", 205}}};
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        gallery::Picture(*stage, buttons[index].first, {buttons[index].second, index < 2 ? -420.0f : -560.0f},
                         {360, 135});
    }
    gallery::Picture(*stage, "Fly_Gold", {-330, 600}, {96, 96});
    gallery::Picture(*stage, "Fly_Cash", {330, -760}, {96, 96});
    gallery::Picture(*stage, "Fly_GiftCard", {-330, -760}, {96, 96});
}

const bool registered = gallery::RegisterPage({"PopUpPreview", 12, true, {}, Build});

}  // namespace
