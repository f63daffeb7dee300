// The reward pop-up and the fly effect after a payout, opened over the menu as the payers open them.
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "rewards/GetAnimation.h"
#include "rewards/PopUpGift.h"
#include "tools/gallery/GalleryPage.h"
#include "tools/gallery/Stage.h"

namespace {

void Gift(const gallery::PageContext&) {
    gallery::OpenScene("Main");
    // An amount of 0 is drawn from the balance tables, as a long combo's gift is.
    GameManager::GetInstance().ShowGameObject<PopUpGift>("PopUpGift",
                                                         [](PopUpGift& gift) { gift.Init("Paypal", 0.0f); });
}

void Fly(const gallery::PageContext&) {
    gallery::OpenScene("Main");
    const float before = GameModel::GetInstance().GameData().ppMoney;
    GameModel::GetInstance().GameData().ppMoney += 12.5f;
    GameManager::GetInstance().ShowGameObject<GetAnimation>(
        "GetAnimation", [before](GetAnimation& fly) { fly.Init("Paypal", before, [] {}); });
}

const bool registered = [] {
    gallery::RegisterPage({"Rewards_PopUpGift", 60, false, {}, Gift, {"PopUpGift"}});
    gallery::RegisterPage({"Rewards_GetAnimation", 60, false, {}, Fly, {"GetAnimation"}});
    return true;
}();

}  // namespace
