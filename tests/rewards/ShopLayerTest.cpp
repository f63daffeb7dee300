/*
 * Plays the shop screen from opening to closing in a scene harness, pressing buttons by object
 * name and moving time forward by hand. The checks look at three places: the texts on screen, the
 * live game data, and the data read back after saving. Two tests open the shop through the
 * fixture; the sliding one shows it directly, because it needs the position before time moves.
 */
#include "rewards/ShopLayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rewards/RewardScene.h"

namespace {

using quintile::test::RewardScene;
using testing::ElementsAre;

class ShopLayerTest : public RewardScene {
protected:
    void OpenShop() {
        GameManager::GetInstance().ShowGameObject("ShopLayer");
        harness.Advance(0.6f);
    }
};

TEST_F(ShopLayerTest, LabelsFollowTheRateAndEveryGoodsButtonGetsAShopEntry) {
    SetLanguage(1);
    OpenShop();
    EXPECT_EQ(TextOf("Num_1"), "Rp14000");
    EXPECT_EQ(TextOf("Num_3"), "Rp70000") << "5 dollars at rate 14000";
    auto& shop = GameModel::GetInstance().ShopDic();
    ASSERT_EQ(shop.Keys(), (std::vector<std::string>{"Item_1", "Item_2", "Item_3", "Item_4", "Item_5", "Item_6",
                                                     "Item_7", "Item_8"}));
    EXPECT_EQ(shop.At("Item_4"), RedeemItemInfo(3, "Amazon", 5, 0));
    EXPECT_EQ(shop.At("Item_7"), RedeemItemInfo(6, "Paypal", 20, 0));
}

TEST_F(ShopLayerTest, BuyingSpendsGoldRaisesTheBalanceAndEachPurchaseFliesFromTheBalanceBefore) {
    data().gold = 40000;  // exactly two of the first goods
    data().ppMoney = 2.0f;
    OpenShop();
    // No time passes between the two presses, so the second purchase happens while the first
    // animation is still open. Each press takes 20000 gold and adds 1 dollar: 40000 - 2 * 20000 =
    // 0 and 2.0 + 2 * 1.0 = 4.0.
    harness.Click("Item_1");
    harness.Click("Item_1");
    EXPECT_EQ(data().gold, 0);
    EXPECT_FLOAT_EQ(data().ppMoney, 4.0f);
    EXPECT_EQ(OpenCount("GetAnimation"), 2);
    harness.Click("Item_2");
    EXPECT_THAT(Toasts(), ElementsAre("No Enough Money"));
    EXPECT_FLOAT_EQ(data().amzMoney, 0.0f);
    harness.Advance(3.0f);
    EXPECT_EQ(OpenCount("GetAnimation"), 0);
    EXPECT_EQ(TextOf("Paypal_Num"), "$4.00");
    EXPECT_EQ(SavedGameData().gold, 0);
    EXPECT_FLOAT_EQ(SavedGameData().ppMoney, 4.0f);
}

TEST_F(ShopLayerTest, SlidesInFromTheLeftAndOutToTheRightMovingTheTopBarBehindIt) {
    // With this sibling created first, Top_Up starts at index 1, so both its move to index 0 and
    // its return to 1 can be seen.
    engine::GameObject::CreateUI("Other", layer->GetTransform());
    engine::GameObject* topUp = engine::GameObject::CreateUI("Top_Up", layer->GetTransform());
    GameManager::GetInstance().topUp = topUp->GetRectTransform();
    GameManager::GetInstance().ShowGameObject("ShopLayer");
    engine::Transform* shop = Find("ShopLayer")->GetTransform();
    EXPECT_EQ(topUp->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_FLOAT_EQ(shop->LocalPosition().x, -1080.0f);
    harness.Advance(0.6f);
    EXPECT_NEAR(shop->LocalPosition().x, 0.0f, 0.01f);
    harness.Click("Close_Btn");
    harness.Advance(0.05f);
    EXPECT_LT(shop->LocalPosition().x, 0.0f) << "it backs off before it leaves";
    harness.Advance(0.35f);
    EXPECT_EQ(OpenCount("ShopLayer"), 0);
    EXPECT_EQ(topUp->GetTransform()->GetSiblingIndex(), 1);
}

}  // namespace
