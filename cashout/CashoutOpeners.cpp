#include "cashout/CashoutOpeners.h"

#include "cashout/RedeemLayer.h"
#include "cashout/SuccessfulRedeem.h"
#include "engine/object/GameObject.h"
#include "model/GameManager.h"
#include "model/GameModel.h"

namespace cashout {

void OpenRedeem(const std::string& kind) {
    if (engine::GameObject::Find("RedeemLayer")) return;
    GameManager::GetInstance().ShowGameObject<RedeemLayer>("RedeemLayer",
                                                           [&kind](RedeemLayer& panel) { panel.Init(kind); });
}

void OpenSpecialOrder() {
    const int dollars = GameModel::GetInstance().specialData.num;
    GameManager::GetInstance().ShowGameObject<SuccessfulRedeem>(
        "SuccessfulRedeem", [dollars](SuccessfulRedeem& panel) { panel.Init("Paypal", dollars, "Specoial"); });
}

}  // namespace cashout
