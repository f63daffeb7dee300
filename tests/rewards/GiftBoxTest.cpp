/*
 * Plays the gift box through its stages: the deal, the picks, their payment and the phone bonus on
 * every fourth pick. Tests set switchState, open the box, and let the harness clock pass each
 * stage before the next click. openBoxNum in GameModel counts picks from one box to the next and
 * returns to 0 when the bonus comes. Amounts vary from deal to deal, so tests read them off the
 * cards or check them against a range.
 */
#include "rewards/GiftBox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rewards/GiftBoxBtn.h"
#include "rewards/PopUpGift.h"
#include "tests/rewards/RewardScene.h"

namespace {

using quintile::test::RewardScene;
using testing::ElementsAre;
using testing::IsEmpty;

class GiftBoxTest : public RewardScene {
protected:
    GiftBoxTest() { GameManager::GetInstance().removeAds = true; }
    // Cards can be picked half a second after Close appears, a little past three seconds, so 3.6
    // is the first point at which a click on one counts.
    void OpenBox() {
        GameManager::GetInstance().ShowGameObject("GiftBox");
        harness.Advance(3.6f);
    }
    GiftBoxBtn& Card(int index) { return Control<GiftBoxBtn>("Button_" + std::to_string(index)); }
    void Pick(int index) {
        harness.Click("Button_" + std::to_string(index));
        // The card takes 1.8 seconds to turn; the other 2.2 are for the fly effect that pays it.
        harness.Advance(1.8f + 2.2f);
    }
    // Returns the FlyGift calls since the last look and then empties the log, so an event is
    // reported once and other plugin calls are left out.
    std::vector<std::string> FlyGiftEvents() {
        std::vector<std::string> events;
        for (const std::string& call : plugin.Sent()) {
            if (call.starts_with("logEventStatus(FlyGift")) events.push_back(call);
        }
        plugin.Clear();
        return events;
    }
};

TEST_F(GiftBoxTest, TheDealShowsCloseAtThreeSecondsAndLetsCardsBePickedHalfASecondLater) {
    GameManager::GetInstance().ShowGameObject("GiftBox");
    harness.Advance(3.0f);
    EXPECT_EQ(Find("Close"), nullptr);
    EXPECT_FALSE(Interactable("Button_1"));
    harness.Advance(0.1f);
    EXPECT_NE(Find("Close"), nullptr);
    harness.Advance(0.5f);
    for (int card = 1; card <= 4; ++card) EXPECT_TRUE(Interactable("Button_" + std::to_string(card))) << card;
    EXPECT_FALSE(Find("Button_1")->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf()) << "face down";
}

TEST_F(GiftBoxTest, WithTheSwitchOffEveryCardIsGoldAndPicksNeverCountTowardThePhone) {
    GameManager::GetInstance().switchState = 0;
    OpenBox();
    EXPECT_EQ(Find("OpenBarBG"), nullptr);
    int gold = 0;
    for (int card = 1; card <= 4; ++card) {
        EXPECT_EQ(Card(card).itemType, 2);
        EXPECT_GE(Card(card).gold, 2000);
        EXPECT_LT(Card(card).gold, 4000);
        // Summed from the cards themselves, so a card paid twice or not at all shows up in the
        // saved total.
        gold += Card(card).gold;
        Pick(card);
    }
    EXPECT_EQ(SavedGameData().gold, gold) << "each card paid once";
    EXPECT_EQ(GameModel::GetInstance().openBoxNum, 0);
    EXPECT_EQ(OpenCount("PopUpGift"), 0);
    EXPECT_THAT(FlyGiftEvents(), IsEmpty());
    harness.Click("Close");
    harness.Advance(0.5f);
    EXPECT_EQ(OpenCount("GiftBox"), 0);
}

TEST_F(GiftBoxTest, EveryFourthPaidPickAcrossBoxesBringsPhonePiecesAndItsPopUpClosesAFullBox) {
    GameManager::GetInstance().switchState = 1;
    OpenBox();
    EXPECT_EQ(Card(1).itemType, 0) << "a PayPal card stays one";
    EXPECT_EQ(TextOf("OpenText"), "0/4");
    // A copy, kept to compare boxVideoNum after both boxes.
    const GameDataInfo before = data();
    Pick(1);
    Pick(2);
    EXPECT_EQ(TextOf("OpenText"), "2/4");
    EXPECT_FLOAT_EQ(Control<engine::Image>("OpenBar").fillAmount, 0.5f);
    harness.Click("Close");
    harness.Advance(0.5f);
    EXPECT_THAT(FlyGiftEvents(),
                ElementsAre("logEventStatus(FlyGift, Draw_1_US)", "logEventStatus(FlyGift, Draw_2_US)"))
        << "a box closed after picks sends no close";

    OpenBox();
    // The new box has four fresh cards, but the count goes on from the last one, so its second
    // pick is the fourth in all.
    EXPECT_EQ(TextOf("OpenText"), "2/4");
    Pick(1);
    EXPECT_EQ(OpenCount("PopUpGift"), 0);
    harness.Click("Button_2");
    // At 3.3 seconds the card has turned and its payout is still flying; the further 1.2 take the
    // clock past the end of that.
    harness.Advance(1.8f + 1.5f);
    EXPECT_EQ(OpenCount("PopUpGift"), 0) << "the pop-up waits for the fly effect";
    harness.Advance(1.2f);
    ASSERT_EQ(OpenCount("PopUpGift"), 1);
    EXPECT_EQ(Find("PopUpGift")->GetComponent<PopUpGift>()->type, "iphone");
    EXPECT_EQ(GameModel::GetInstance().openBoxNum, 0);
    // boxVideoNum keeps growing with every paid pick, while openBoxNum has just gone back to 0.
    EXPECT_EQ(SavedGameData().boxVideoNum, before.boxVideoNum + 4);

    harness.Click("Get_Btn");
    harness.Advance(0.5f);
    EXPECT_EQ(OpenCount("GiftBox"), 1) << "two cards of this box are still to pick";
    Pick(3);
    Pick(4);
    // These two picks make only 2 of the next 4, so no bonus comes by itself and the pop-up is
    // opened by hand. Closing it now finds all four cards of this box picked.
    GameManager::GetInstance().ShowGameObject<PopUpGift>("PopUpGift", [](PopUpGift& gift) { gift.Init("iphone", 0); });
    harness.Advance(1.0f);
    harness.Click("Close_Btn");
    harness.Advance(0.5f);
    EXPECT_EQ(OpenCount("GiftBox"), 0) << "all four picked: the phone pop-up closes the box";
}

TEST_F(GiftBoxTest, AWatchedCardIsPaidOnceWhenTheBoxGoesDuringItsTurnAndTheFourthBringsTheBonus) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "the game restarts" : "Close is pressed");
        GameManager::GetInstance().switchState = 1;
        // Three picks are taken as done, so the single click below is the fourth.
        GameModel::GetInstance().openBoxNum = 3;
        OpenBox();
        const GiftBoxBtn& card = Card(1);
        // Worked out before the click, since the card goes with its box. The type is not known
        // beforehand: 2 pays gold, 1 the Amazon balance and 0 the PayPal one, and just the
        // matching line adds its amount.
        GameDataInfo expected = data();
        if (card.itemType == 2) expected.gold += card.gold;
        if (card.itemType == 1) expected.amzMoney += card.num_f;
        if (card.itemType == 0) expected.ppMoney += card.num_f;
        harness.Click("Button_1");
        // Well inside the 1.8 seconds of the turn, so the box goes before the card has been seen
        // to pay.
        harness.Advance(0.3f);
        if (restart) {
            Restart();
        } else {
            harness.Click("Close");
            harness.Advance(0.5f);
            EXPECT_EQ(OpenCount("GiftBox"), 0);
            harness.Advance(3.0f);
            ASSERT_EQ(OpenCount("PopUpGift"), 1) << "the fourth pick's bonus";
            EXPECT_EQ(Find("PopUpGift")->GetComponent<PopUpGift>()->type, "iphone");
            EXPECT_EQ(GameModel::GetInstance().openBoxNum, 0) << "the count starts again";
            // Clears the pop-up and whatever else is on the layer, so the restart pass begins with
            // an empty one.
            for (const auto& child : layer->Children()) engine::Object::Destroy(child.get());
            harness.Step();
        }
        const GameDataInfo saved = SavedGameData();
        EXPECT_EQ(saved.gold, expected.gold);
        EXPECT_FLOAT_EQ(saved.ppMoney, expected.ppMoney);
        EXPECT_FLOAT_EQ(saved.amzMoney, expected.amzMoney);
        // One click adds one, whether the payment came through Close or through the restart.
        EXPECT_EQ(saved.boxVideoNum, expected.boxVideoNum + 1);
    }
}

TEST_F(GiftBoxTest, TheHintReadsItsOwnTextLineOutsideEntryZero) {
    for (const int entry : {0, 5, 7}) {
        SetLanguage(entry);
        GameManager::GetInstance().ShowGameObject("GiftBox");
        const auto& lines = LanguageManager::GetInstance().textDic;
        EXPECT_EQ(TextOf("OpenHint"), entry == 0 ? "Open 4 cards to win phone pieces" : lines.at(58)) << entry;
        for (const auto& child : layer->Children()) engine::Object::Destroy(child.get());
        harness.Step();
    }
    EXPECT_EQ(LanguageManager::GetInstance().textDic.at(58), "Abre 4 cartas para ganar piezas del móvil");
}

TEST_F(GiftBoxTest, ACashCardBoundClosesItsOwnRow) {
    struct Case {
        const char* rule;
        float balance, low, high;
    };
    // An upper bound belongs to its row: 40 still draws 20 to 21, while 40.5 is in the next row
    // and draws 20 to 24. In the same way 200 draws 1 to 2 and 200.5 draws 10 to 15.
    const Case cases[] = {
        {"a bound closes its own row", 40, 20, 21},
        {"just above it", 40.5f, 20, 24},
        {"the last bounded row", 200, 1, 2},
        {"beyond it", 200.5f, 10, 15},
    };
    for (const Case& c : cases) {
        // One draw proves little where ranges overlap: 20.5 would fit both of the first two rows.
        // Over 200 draws, a balance of 40 put in the wrong row is very likely to go above 21.
        for (int i = 0; i < 200; ++i) {
            const float drawn = GiftBoxBtn::DrawCash(c.balance);
            EXPECT_GE(drawn, c.low) << c.rule;
            EXPECT_LE(drawn, c.high) << c.rule;
        }
    }
}

}  // namespace
