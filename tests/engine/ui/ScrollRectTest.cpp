/*
 * Scrolls a masked list of buttons by drag and by wheel, and checks how far its content moves and
 * which rows report clicks. The fixture lays out the rows, and each button appends its index to a
 * shared list, so a test can tell a click from a press that became a drag. Scroll position is read
 * as the height of the content's top edge. The last cases take the content or the viewport away
 * and watch the log for exceptions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/runtime/Debug.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/UiScene.h"

using engine::GameObject;
using engine::Vector2;
using quintile::test::MakeBox;

namespace {

/// A 400 × 300 list at (100, 100)-(500, 400) whose content holds six rows of 100, "Row_0" at the top.
class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* list = MakeBox("List", quintile::test::MakeCanvas(), {100, 100}, {400, 300});
        list->AddComponent<engine::Image>();
        list->AddComponent<engine::RectMask2D>();
        scroll = list->AddComponent<engine::ScrollRect>();
        GameObject* content = GameObject::CreateUI("Content", list->GetTransform());
        scroll->content = content->GetRectTransform();
        // Anchors and pivot all sit at the top left, so the content starts flush with the list's
        // top edge and its 600 of height hangs down past the 300 that show.
        scroll->content->anchorMin = scroll->content->anchorMax = scroll->content->pivot = {0, 1};
        scroll->content->sizeDelta = {400, 600};
        content->AddComponent<engine::VerticalLayoutGroup>();
        for (int i = 0; i < 6; ++i) {
            GameObject* row = MakeBox("Row_" + std::to_string(i), content, {0, 0}, {400, 100});
            row->AddComponent<engine::Image>();
            row->AddComponent<engine::Button>()->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        // Runs the layout so that the rows have their places before a test aims at one.
        harness.Step();
    }

    // Grows as the list scrolls towards its last row: 400 at the start, and at most 700, since 600
    // of content in a 300 view leaves 300 to scroll.
    float ContentTop() const { return scroll->content->WorldRect().Max().y; }

    std::vector<int> clicked;
    engine::testing::Harness harness;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, ADragScrollsTheContentWithinItsRange) {
    // Ten moves of 15: the drag begins at the first, and the content follows from there.
    harness.Drag("List", 0, 150);
    // Nine of the ten moves count: 400 + 9 × 15 = 535.
    EXPECT_FLOAT_EQ(ContentTop(), 535.0f);
    harness.Drag("List", 0, 1000);
    EXPECT_FLOAT_EQ(ContentTop(), 700.0f) << "the last row stops at the bottom edge";
    harness.Drag("List", 0, -2000);
    EXPECT_FLOAT_EQ(ContentTop(), 400.0f) << "the first row stops at the top edge";
    EXPECT_TRUE(clicked.empty()) << "a drag taken by the list is no click on a row";
}

TEST_F(ScrollRectTest, TheWheelOverTheListScrollsItWithinItsRange) {
    // The turns run on one list, so each starts where the one before ended: 400 + 120 = 520, then
    // half a notch adds 60. Three more notches would reach 940 and are held at 700.
    const struct {
        const char* over;
        float notches;
        float contentTop;
    } turns[] = {
        {"List", -1, 520},                         // towards the player: the rows below come up, 120 a notch
        {"Row_2", -0.5f, 580},                     // over a row: the list under it scrolls
        {"List", -3, 700},                         // the last row stops at the bottom edge
        {"List", 1, 580},      {"List", 10, 400},  // the first row stops at the top edge
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(testing::Message() << turn.over << " " << turn.notches);
        harness.Scroll(turn.over, turn.notches);
        EXPECT_FLOAT_EQ(ContentTop(), turn.contentTop);
    }
    EXPECT_TRUE(clicked.empty()) << "the wheel presses nothing";
}

TEST_F(ScrollRectTest, TheWheelElsewhereLeavesTheListAlone) {
    // Starts at x = 600, clear of the list's right edge at 500.
    MakeBox("Beside", GameObject::Find("Canvas"), {600, 100}, {100, 100})->AddComponent<engine::Image>();
    harness.Scroll("Beside", -2);
    EXPECT_FLOAT_EQ(ContentTop(), 400.0f);
}

TEST_F(ScrollRectTest, ARowPressTakenOverByTheListEndsWithoutAClick) {
    auto* row = GameObject::Find("Row_1");
    const engine::Graphic* look = row->GetComponent<engine::Image>();
    // Row_1 spans y from 200 to 300 at the start, so this presses its middle.
    harness.PointerDown({300, 250});
    harness.Step();
    EXPECT_NE(look->Tint(), engine::Color::White()) << "pressed";
    harness.PointerMove({300, 262});
    harness.Step();
    EXPECT_EQ(look->Tint(), engine::Color::White()) << "the press ended when the list took the drag";
    // Going back down cannot scroll a list already at its top, so the release falls on the very
    // row that was pressed. Only the drag in between keeps it from being a click.
    harness.PointerMove({300, 250});
    harness.PointerUp({300, 250});
    harness.Step();
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollRectTest, RowsClippedByTheMaskTakeNoClicks) {
    harness.Click("Row_1");
    harness.Click("Row_3");  // below the list's bottom edge
    EXPECT_EQ(clicked, std::vector<int>{1});
    // Ten moves of 20, the first of which only begins the drag, lift the content by 180. Row_3
    // goes from y 0-100 to 180-280, inside the list's 100-400.
    harness.Drag("List", 0, 200);
    harness.Click("Row_3");
    EXPECT_EQ(clicked, (std::vector<int>{1, 3}));
}

TEST(ScrollRectFaultTest, AListWithoutContentLogsTheDragAndGoesOn) {
    std::vector<std::string> exceptions;
    engine::testing::Harness harness;
    engine::Debug::AddLogHook([&](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Exception) exceptions.push_back(message);
    });
    GameObject* list = MakeBox("List", quintile::test::MakeCanvas(), {100, 100}, {400, 300});
    list->AddComponent<engine::Image>();
    list->AddComponent<engine::ScrollRect>();
    harness.Drag("List", 0, 50, 2);
    // Stops the test here when nothing was logged, as the next line reads the first entry.
    ASSERT_FALSE(exceptions.empty());
    EXPECT_NE(exceptions[0].find("no content"), std::string::npos);
}

TEST_F(ScrollRectTest, ADestroyedContentOrViewportIsMissingNotDangling) {
    std::vector<std::string> exceptions;
    engine::Debug::AddLogHook([&](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Exception) exceptions.push_back(message);
    });
    GameObject* view = MakeBox("View", GameObject::Find("List"), {0, 0}, {400, 300});
    scroll->viewport = view->GetRectTransform();
    harness.Step();
    engine::Object::DestroyImmediate(view);
    // Two moves of 25 from a row: the second one scrolls, taking the top from 400 to 425.
    harness.Drag("Row_0", 0, 50, 2);
    EXPECT_TRUE(exceptions.empty()) << "the list falls back to its own rectangle";
    EXPECT_FLOAT_EQ(ContentTop(), 425.0f) << "the first move begins the drag";

    // The rows are children of the content and go with it, so the next drag has to start on the
    // list itself. It must log the same message as a list that never had content.
    engine::Object::DestroyImmediate(GameObject::Find("Content"));
    harness.Step();
    harness.Drag("List", 0, 50, 2);
    ASSERT_FALSE(exceptions.empty());
    EXPECT_NE(exceptions[0].find("no content"), std::string::npos);
}

}  // namespace
