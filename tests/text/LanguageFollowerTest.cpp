/*
 * Tests that texts and images in a template follow the current language entry, both when a screen
 * is created and when `LANGUAGE_CHANGE` is triggered later. The cases put an entry and its text
 * table straight into the shared `LanguageManager`, then open a screen from a template and read
 * back what its controls show. Warnings and errors are gathered along the way, since a missing
 * line or control is expected to be logged while the screen stays usable.
 */
#include "text/LanguageFollower.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "engine/assets/AssetBundle.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/LanguageManager.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/UiScene.h"
#include "text/TextComponents.h"

namespace {

using quintile::test::AssetFolder;
using testing::HasSubstr;

// "Title" shows text line 12 and "Badge" the sprites of entries 1 and 2 (entry 1's slot is empty).
constexpr const char* screenTemplate = R"({
  "name": "Setting", "rect": {},
  "children": [
    {"name": "Title", "components": [{"type": "TextPlus", "text": "Settings"}, {"type": "Multi_Language_Text", "id": 12}]},
    {"name": "Badge", "rect": {"size": [50, 50]}, "components": [
      {"type": "Image", "sprite": "image:Badge_EN"},
      {"type": "Multi_Language_Imge", "sprites": ["image:Badge_EN", null, "image:Badge_TH"], "nativeSize": true}]}
  ]})";

class LanguageFollowerTest : public testing::Test {
protected:
    LanguageFollowerTest() {
        // Comes before the parse below, whose template names these component types.
        RegisterTextComponents();
        // The two images differ in size, so a test can tell from the badge's rectangle whether the
        // native size was taken.
        AssetFolder::WritePng(assets.Bundle("image") / "Badge_EN.png", 50, 50);
        AssetFolder::WritePng(assets.Bundle("image") / "Badge_TH.png", 80, 30);
        prefab = engine::Prefab::Parse("Setting", screenTemplate);
        engine::Debug::AddLogHook([this](const std::string& message, const std::string&, engine::LogType type) {
            // Plain log lines are dropped, so the counts in the tests cover warnings and errors
            // alone.
            if (type != engine::LogType::Log) log.push_back(message);
        });
    }

    // Changes the manager without triggering the event: screens opened afterwards see the new
    // entry, while those already open wait for `LANGUAGE_CHANGE`.
    void UseEntry(int entry, std::map<int, std::string> table) {
        LanguageManager& language = LanguageManager::GetInstance();
        language.languageIndex = entry;
        language.textDic = std::move(table);
    }

    // Makes a new canvas per call, so screens opened earlier in a test stay up beside the new one.
    // The canvas name is the first part of the path that warnings quote.
    engine::GameObject* Open() { return prefab->Instantiate(quintile::test::MakeCanvas("UILayer")->GetTransform()); }

    // The template holds a `TextPlus`, which is found here through its base `engine::Text`.
    static std::string TitleOf(engine::GameObject* screen) {
        return screen->GetTransform()->Find("Title")->GetGameObject()->GetComponent<engine::Text>()->text;
    }
    static engine::Image& BadgeOf(engine::GameObject* screen) {
        return *screen->GetTransform()->Find("Badge")->GetGameObject()->GetComponent<engine::Image>();
    }
    // Asks the bundle for the sprite by name; the tests compare addresses, so they rely on the
    // bundle handing out the same object as the template got.
    static const engine::Sprite* Sprite(const char* name) {
        return &engine::AssetBundle::Load("image").LoadAsset<engine::Sprite>(name);
    }

    // Declared before the harness, which takes its root: it is built first and removed last.
    AssetFolder assets;
    engine::testing::Harness harness{assets.Root()};
    std::unique_ptr<engine::Prefab> prefab;
    std::vector<std::string> log;
};

TEST_F(LanguageFollowerTest, ATextShowsItsLineOfTheEntrysTableAtCreation) {
    struct Case {
        const char* name;
        int entry;
        std::map<int, std::string> table;
        const char* shown;
        bool warned;
    };
    const Case cases[] = {
        {"entry 0 keeps the template's text", 0, {{12, "Réglages"}}, "Settings", false},
        {"entry 5 reads its own table", 5, {{12, "Settings!"}}, "Settings!", false},
        {"a plus sign breaks the line", 3, {{12, "Cài+đặt"}}, "Cài\nđặt", false},
        {"a missing line keeps the template's text", 3, {{11, "x"}}, "Settings", true},
        {"an empty line keeps the template's text", 3, {{12, ""}}, "Settings", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier warnings must go, or the count of one below would include those of the previous
        // case.
        log.clear();
        UseEntry(c.entry, c.table);
        EXPECT_EQ(TitleOf(Open()), c.shown);
        if (c.warned) {
            // Both warning cases use entry 3, so the message can be checked against a fixed
            // number.
            ASSERT_EQ(log.size(), 1u);
            EXPECT_THAT(log[0], HasSubstr("text line 12 of 'UILayer/Setting/Title'"));
            EXPECT_THAT(log[0], HasSubstr("language entry 3"));
        } else {
            EXPECT_TRUE(log.empty()) << log.front();
        }
    }
}

TEST_F(LanguageFollowerTest, AnImageShowsItsEntrysSpriteAtCreationWhenThereIsOne) {
    struct Case {
        int entry;
        const char* sprite;
        engine::Vector2 size;
    };
    // The entry is the index into the template's three sprites: 2 finds `Badge_TH`, 1 finds null
    // and 4 lies past the last index, 2. Without a sprite to take, the badge keeps its picture and
    // its 50 by 50 size.
    const Case cases[] = {
        {0, "Badge_EN", {50, 50}},  // entry 0 keeps the template's sprite
        {2, "Badge_TH", {80, 30}},  // and takes its native size
        {1, "Badge_EN", {50, 50}},  // an empty slot
        {4, "Badge_EN", {50, 50}},  // past the end of the array
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        UseEntry(c.entry, {{12, "x"}});
        engine::Image& badge = BadgeOf(Open());
        EXPECT_EQ(badge.sprite, Sprite(c.sprite));
        EXPECT_EQ(badge.GetGameObject()->GetRectTransform()->sizeDelta, c.size);
    }
}

TEST_F(LanguageFollowerTest, LanguageChangeAppliesTheNewEntryUntilTheObjectIsDestroyed) {
    UseEntry(0, {});
    engine::GameObject* kept = Open();
    engine::GameObject* closed = Open();
    engine::Object::Destroy(closed);
    // Lets the destruction complete before the language changes, so that `closed` should no longer
    // be listening.
    harness.Step();

    UseEntry(2, {{12, "การตั้งค่า"}});
    EventCenter::GetInstance().EventTrigger(LANGUAGE_CHANGE);
    // The title had shown the template's "Settings", as both screens were opened under entry 0.
    EXPECT_EQ(TitleOf(kept), "การตั้งค่า");
    EXPECT_EQ(BadgeOf(kept).sprite, Sprite("Badge_TH"));

    UseEntry(0, {});
    EventCenter::GetInstance().EventTrigger(LANGUAGE_CHANGE);
    EXPECT_EQ(TitleOf(kept), "การตั้งค่า") << "entry 0's empty table keeps what is shown";
    // Opening two screens under entry 0 logged nothing, and a listener left over from `closed`
    // would have added a second warning.
    ASSERT_EQ(log.size(), 1u) << "only the live screen hears the change";
    EXPECT_THAT(log[0], HasSubstr("language entry 0"));
}

TEST_F(LanguageFollowerTest, AComponentWithoutItsControlLogsAFaultAndTheScreenStillOpens) {
    UseEntry(3, {{1, "x"}});
    const auto bare = engine::Prefab::Parse("Bare", R"({"name": "Bare", "rect": {}, "components": [
        {"type": "Multi_Language_Text", "id": 1}, {"type": "Multi_Language_Imge", "sprites": [null, null, null,
        "image:Badge_TH"]}]})");
    EXPECT_NE(bare->Instantiate(), nullptr);
    // One fault per component, in the template's order: the first one failing doesn't stop the
    // second from being set up.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_THAT(log[0], HasSubstr("no text label"));
    EXPECT_THAT(log[1], HasSubstr("no image"));
}

}  // namespace
