#include "cashout/BulletinBar.h"

#include <gtest/gtest.h>

#include <regex>

#include "core/EventCenter.h"
#include "model/LanguageManager.h"
#include "tests/cashout/CashoutScene.h"

namespace {

using quintile::test::CashoutScene;

class BulletinBarTest : public CashoutScene {
protected:
    engine::GameObject& OpenStrip() {
        strip = GameManager::GetInstance().ShowGameObject("BulletinBar");
        return *strip;
    }
    /// The texts of the lines now crossing the strip.
    std::vector<std::string> Lines() const {
        std::vector<std::string> texts;
        for (const auto& child : strip->Children()) {
            if (!child->ActiveSelf()) continue;
            if (auto* label = child->GetComponentInChildren<engine::Text>(); label && !label->text.empty()) {
                texts.push_back(label->text);
            }
        }
        return texts;
    }
    engine::GameObject* strip = nullptr;
};

TEST_F(BulletinBarTest, EnglishLinesNameAnAddressAnAmountAndMinutesOnTheirSchedule) {
    model().emailList = {"amy@mail.com"};
    OpenStrip();
    harness.Advance(4.9f);
    EXPECT_TRUE(Lines().empty());
    harness.Advance(0.2f);
    ASSERT_EQ(Lines().size(), 1u);
    const std::regex form(
        R"(amy@mail\.com withdrawal in <color=yellow>\$(300|500|800|1000)</color> in ([1-9]|[1-5][0-9]|60) mins ago)");
    EXPECT_TRUE(std::regex_match(Lines()[0], form)) << Lines()[0];
    harness.Advance(12.9f);
    EXPECT_EQ(Lines().size(), 1u);
    harness.Advance(4.2f);
    EXPECT_EQ(Lines().size(), 2u) << "the next line 13 to 17 s later";
    harness.Advance(25.0f);
    for (const std::string& text : Lines()) EXPECT_TRUE(std::regex_match(text, form)) << text;
}

TEST_F(BulletinBarTest, OtherEntriesMaskTheAccountAndUseTheirLines) {
    SetLanguage(2);
    OpenStrip();
    harness.Advance(5.1f);
    ASSERT_EQ(Lines().size(), 1u);
    const std::string text = Lines()[0];
    EXPECT_EQ(text[0], '8') << "Thai accounts start with 8";
    EXPECT_EQ(text.substr(3, 4), "****");
    const std::regex form(
        "8[0-9]{2}\\*{4}[0-9]{3}" +
        std::regex_replace(LanguageManager::GetInstance().Line(73), std::regex(R"([$^.*+?()\[\]{}|\\])"), R"(\$&)") +
        "(9000|15000|24000|30000).*");
    EXPECT_TRUE(std::regex_match(text, form)) << text;
}

TEST_F(BulletinBarTest, EachRedeemPanelEventClearsTheStripAndMovesItToTheOtherEdge) {
    model().emailList = {"amy@mail.com"};
    OpenStrip();
    harness.Advance(5.1f);
    ASSERT_EQ(Lines().size(), 1u);
    auto* rect = strip->GetRectTransform();
    EventCenter::GetInstance().EventTrigger(BULLETINBAR_POS_CHANGE);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(rect->anchorMax.y, 0.0f) << "docked at the bottom";
    EventCenter::GetInstance().EventTrigger(BULLETINBAR_POS_CHANGE);
    EXPECT_EQ(rect->anchorMin.y, 1.0f) << "and back at the top";
    EXPECT_EQ(rect->sizeDelta.y, 80.0f);
    EXPECT_FLOAT_EQ(rect->GetRect().height, 80.0f);
}

TEST_F(BulletinBarTest, AStripEnabledWithTheSwitchOffStaysEmptyUntilEnabledAgain) {
    model().emailList = {"amy@mail.com"};
    GameManager::GetInstance().switchState = 0;
    OpenStrip();
    harness.Advance(6.0f);
    GameManager::GetInstance().switchState = 1;
    harness.Advance(20.0f);
    EXPECT_TRUE(Lines().empty());
    strip->SetActive(false);
    strip->SetActive(true);
    harness.Advance(5.1f);
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(BulletinBarTest, AnEnglishRoundWithoutAddressesShowsNothing) {
    model().emailList.clear();
    OpenStrip();
    harness.Advance(40.0f);
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
