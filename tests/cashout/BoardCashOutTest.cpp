// The countdown and the cash-out buttons in the real board scene.
#include <gtest/gtest.h>

#include "board/GameScene.h"
#include "model/StoredTime.h"
#include "tests/board/BoardFixture.h"

namespace {

using BoardCashOutTest = quintile::test::BoardTest;

TEST_F(BoardCashOutTest, SwitchingOnStartsTheActivityAndTheButtonCountsItDown) {
    GameManager::GetInstance().switchState = 1;
    OpenBoard();
    EXPECT_FALSE(GameModel::GetInstance().specialData.endTime.empty());
    EXPECT_TRUE(engine::GameObject::Find("SpecoialLayer"));
    harness.Advance(1.1f);
    const std::string label = engine::GameObject::Find("CO_CD")->GetComponent<engine::Text>()->text;
    EXPECT_TRUE(label.starts_with("23:59:5")) << label;
}

TEST_F(BoardCashOutTest, AtStepFiveTheButtonsOpenTheSpecialOrderAndTheLadders) {
    GameModel& model = GameModel::GetInstance();
    GameManager::GetInstance().switchState = 1;
    model.specialData.step = 5;
    model.specialData.endTime = StoredTime::Write(harness.Now().AddDays(-1));
    RedeemItemInfo& order = model.PaypalDic()["Specoial"];
    order.isRedeem = true;
    order.status = "UR";
    order.endTime = StoredTime::Write(harness.Now().AddHours(10));
    OpenAndPlay();
    EXPECT_TRUE(engine::GameObject::Find("CO_CD")->GetComponent<engine::Text>()->text.starts_with("09:59:5"));
    harness.Click("CashOut_Btn");
    harness.Advance(0.6f);
    EXPECT_EQ(engine::GameObject::Find("Hint_UR")->GetComponent<engine::Text>()->text.substr(0, 25),
              "The order is under review");
    harness.Click("OK_Btn");
    harness.Advance(0.5f);
    harness.Click("Amz_Btn");
    harness.Advance(0.6f);
    EXPECT_TRUE(engine::GameObject::Find("AmazonBlock"));
    EXPECT_FALSE(engine::GameObject::Find("PaypalBlock"));
}

}  // namespace
