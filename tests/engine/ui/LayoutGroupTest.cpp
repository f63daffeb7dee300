/*
 * Checks where vertical and grid layout groups put their children, comparing lower-left corners in
 * canvas units. The children are made at the origin, so the expected positions can only come from
 * the layout pass. Each change to the hierarchy is followed by a Step before Placement reads the
 * rectangles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/UiScene.h"

using engine::GameObject;
using engine::Vector2;
using quintile::test::MakeBox;

namespace {

/// Lower-left corners of the named children, in canvas units.
std::vector<Vector2> Placement(GameObject* parent, const std::vector<std::string>& names) {
    // Corners come back in the order of the names asked for, not in sibling order. Each name must
    // be a child of the parent, because the result of Find is used unchecked.
    std::vector<Vector2> corners;
    for (const auto& name : names)
        corners.push_back(parent->GetTransform()->Find(name)->GetGameObject()->GetRectTransform()->WorldRect().Min());
    return corners;
}

TEST(LayoutGroupTest, RowsStackBySiblingOrderAndFollowReorderingAndHiding) {
    engine::testing::Harness harness;
    // The task list's content: 954 wide, a row is 166 high; its top edge at y = 1000.
    GameObject* content = MakeBox("Content", quintile::test::MakeCanvas(), {0, 502}, {954, 498});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->padding.top = 10;
    layout->spacing = 4;
    for (const char* name : {"Task_0", "Task_1", "Task_2"}) MakeBox(name, content, {0, 0}, {954, 166});
    harness.Step();
    const std::vector<std::string> rows{"Task_0", "Task_1", "Task_2"};
    // The first row's bottom is 1000 - 10 padding - 166 = 824; each further row is 166 + 4 = 170
    // lower.
    EXPECT_EQ(Placement(content, rows), (std::vector<Vector2>{{0, 824}, {0, 654}, {0, 484}}));

    content->GetTransform()->Find("Task_2")->SetAsFirstSibling();
    harness.Step();
    // Task_2 now takes the top slot at 824 and pushes the others down one; it is still listed last
    // here.
    EXPECT_EQ(Placement(content, rows), (std::vector<Vector2>{{0, 654}, {0, 484}, {0, 824}}));

    content->GetTransform()->Find("Task_0")->GetGameObject()->SetActive(false);
    harness.Step();
    EXPECT_EQ(Placement(content, {"Task_2", "Task_1"}), (std::vector<Vector2>{{0, 824}, {0, 654}}))
        << "a hidden row leaves no gap";
}

TEST(LayoutGroupTest, GridFillsRowsFromTheTopLeftWithAsManyColumnsAsFit) {
    struct Case {
        float width;
        engine::TextAnchor alignment;
        std::vector<Vector2> corners;  // of the first four items
    };
    // Cells 200 × 100 with gaps of 10; the grid's top edge is at y = 1000, its left edge at x = 0.
    const Case cases[] = {
        {420, engine::TextAnchor::UpperLeft, {{0, 900}, {210, 900}, {0, 790}, {210, 790}}},
        {650, engine::TextAnchor::UpperLeft, {{0, 900}, {210, 900}, {420, 900}, {0, 790}}},
        {500, engine::TextAnchor::UpperCenter, {{45, 900}, {255, 900}, {45, 790}, {255, 790}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine::testing::Harness harness;
        GameObject* grid = MakeBox("Grid", quintile::test::MakeCanvas(), {0, 500}, {c.width, 500});
        auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
        layout->cellSize = {200, 100};
        layout->spacing = {10, 10};
        layout->childAlignment = c.alignment;
        for (int i = 1; i <= 8; ++i) MakeBox("Item_" + std::to_string(i), grid, {0, 0}, {50, 50});
        harness.Step();
        EXPECT_EQ(Placement(grid, {"Item_1", "Item_2", "Item_3", "Item_4"}), c.corners);
        // The items were made 50 × 50, so this shows that the grid also imposes its cell size.
        EXPECT_EQ(grid->GetTransform()->Find("Item_1")->GetGameObject()->GetRectTransform()->WorldRect().Size(),
                  Vector2(200, 100));
    }
}

}  // namespace
