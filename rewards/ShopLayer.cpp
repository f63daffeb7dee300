#include "rewards/ShopLayer.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/Com_Hint.h"
#include "core/MonoManager.h"
#include "engine/object/RectTransform.h"
#include "engine/platform/NumberFormat.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameManager.h"
#include "model/GameModel.h"
#include "model/LanguageManager.h"
#include "rewards/GetAnimation.h"
#include "rewards/Item.h"
#include "rewards/RewardCommon.h"

namespace {

void MoveSibling(GameManager& game, int places) {
    if (engine::RectTransform* topUp = game.topUp.Get()) {
        topUp->SetSiblingIndex(std::max(topUp->GetSiblingIndex() + places, 0));
    }
}

}  // namespace

void ShopLayer::Awake() {
    BasePanel::Awake();
    endPos = &RewardCommon::PlaceForSlideIn(*GetTransform());
    GameManager& game = GameManager::GetInstance();
    if (auto* goods = GetControl<engine::Image>("Goods")) {
        engine::RectTransform* rect = goods->GetGameObject()->GetRectTransform();
        const engine::Vector2 designSize = rect->sizeDelta;
        // A tall screen gives the goods the height the shrunken header and balances leave free.
        MonoManager::GetInstance().FitNowAndOnResize(*this, [rect, designSize] {
            const float ratio = GameManager::GetInstance().screenRatio;
            rect->sizeDelta = ratio < 1.0f ? engine::Vector2{1080.0f, 1600.0f / ratio} : designSize;
        });
    }
    MoveSibling(game, -1);
    Init();
}

void ShopLayer::Start() {
    RewardCommon::SlideIn(*GetTransform());
}

void ShopLayer::Init() {
    // The shop's own grid: a grid of another screen must never be taken for it.
    auto* grid = GetGameObject()->GetComponentInChildren<engine::GridLayoutGroup>();
    if (!grid) throw engine::Fault("the shop has no goods grid");
    const LanguageManager& language = LanguageManager::GetInstance();
    auto& shop = GameModel::GetInstance().ShopDic();
    const engine::Transform* goods = grid->GetTransform();
    for (int i = 0; i < goods->ChildCount(); ++i) {
        const engine::GameObject& button = *goods->GetChild(i)->GetGameObject();
        const Item* item = button.GetComponent<Item>();
        if (!item) throw engine::Fault("goods button '" + button.name + "' has no goods");
        RequireControl<engine::Text>("Num_" + std::to_string(i + 1)).text =
            language.GeneralMoneyText(static_cast<float>(item->num));
        if (shop.ContainsKey(button.name)) continue;
        if (item->type == 1) type = "Amazon";
        if (item->type == 0) type = "Paypal";
        shop.Add(button.name, RedeemItemInfo(i, type, item->num, 0));
    }
}

Item& ShopLayer::GoodsOf(const std::string& buttonName) const {
    auto* button = GetControl<engine::Button>(buttonName);
    Item* item = button ? button->GetGameObject()->GetComponent<Item>() : nullptr;
    if (!item) throw engine::Fault("goods button '" + buttonName + "' has no goods");
    return *item;
}

void ShopLayer::OnClick(const std::string& name) {
    AudioManager::GetInstance().Click();
    if (name.starts_with("Item_")) {
        btnName = name;
        Buy();
    } else if (name == "Close_Btn" && !closing) {
        closing = true;
        engine::WeakRef<ShopLayer> self = this;
        engine::Tween::Move(GetTransform(), endPos->Position(), 0.3f).SetEase(engine::Ease::InBack).OnComplete([self] {
            if (self) engine::Object::Destroy(self->GetGameObject());
        });
    }
}

void ShopLayer::Buy() {
    const Item& item = GoodsOf(btnName);
    GameDataInfo& data = GameModel::GetInstance().GameData();
    if (data.gold < item.price) {
        Com_Hint::Show(LanguageManager::GetInstance().Text("No Enough Money", 53), 0.3f);
        return;
    }
    const bool whole = LanguageManager::GetInstance().ShowsWholeMoney();
    float* balance = item.type == 1 ? &data.amzMoney : item.type == 0 ? &data.ppMoney : nullptr;
    if (balance) {
        type = item.type == 1 ? "Amazon" : "Paypal";
        if (whole) {
            intNum = static_cast<int>(LanguageManager::GetInstance().DisplayAmount(*balance));
        } else {
            floatNum = LanguageManager::GetInstance().DisplayAmount(*balance);
        }
        *balance += static_cast<float>(item.num);
    }
    data.gold -= item.price;
    GameManager::GetInstance().ShowGameObject<GetAnimation>("GetAnimation", [this, whole](GetAnimation& fly) {
        if (whole) {
            fly.Init(type, intNum, nullptr);
        } else {
            fly.Init(type, floatNum, nullptr);
        }
    });
}

void ShopLayer::OnDestroy() {
    BasePanel::OnDestroy();
    MoveSibling(GameManager::GetInstance(), 1);
}
