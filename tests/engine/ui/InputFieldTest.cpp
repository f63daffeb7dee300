/*
 * Drives an input field through simulated typing, clicks and key presses, and checks its text, its
 * caret and when its edit counts as ended. SetUp builds the field and a neighbouring image on one
 * canvas, with a listener that appends each finished text to a shared list. After raw keys or text
 * the tests call Step before reading results; the effects of Type and Click are read at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/support/UiScene.h"

using engine::GameObject;
using engine::InputField;
using engine::Key;
using quintile::test::MakeBox;

namespace {

/// The account pop-up's "Email" field: a background image, a label and a placeholder.
class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = quintile::test::MakeCanvas();
        GameObject* object = MakeBox("Email", canvas, {100, 100}, {600, 100});
        object->AddComponent<engine::Image>();
        field = object->AddComponent<InputField>();
        field->textComponent = MakeBox("Text", object, {0, 0}, {600, 100})->AddComponent<engine::Text>();
        // The label covers the whole field; since it is no raycast target, presses pass through
        // it.
        field->textComponent->raycastTarget = false;
        field->placeholder = MakeBox("Placeholder", object, {0, 0}, {600, 100})->AddComponent<engine::Text>();
        field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
        MakeBox("Elsewhere", canvas, {100, 800}, {200, 200})->AddComponent<engine::Image>();
        harness.Step();
    }

    void Keys(std::initializer_list<Key> keys) {
        for (const Key key : keys) harness.PressKey(key);
        harness.Step();
    }

    // Members are destroyed in reverse order, so the list the listener writes to outlives the
    // harness.
    std::vector<std::string> ended;
    engine::testing::Harness harness;
    InputField* field = nullptr;
};

TEST_F(InputFieldTest, TypingReplacesTheTextAndEndsTheEditWithIt) {
    EXPECT_TRUE(field->placeholder->IsEnabled());
    harness.Type("Email", "ab@cd.com");
    harness.Type("Email", "héllo@mail.com");
    EXPECT_EQ(ended, (std::vector<std::string>{"ab@cd.com", "héllo@mail.com"}));
    EXPECT_EQ(field->text, "héllo@mail.com");
    EXPECT_EQ(field->textComponent->text, "héllo@mail.com");
    EXPECT_FALSE(field->placeholder->IsEnabled());
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, TheFieldStillEditsOnceItsLabelAndPlaceholderAreDestroyed) {
    engine::Object::DestroyImmediate(GameObject::Find("Text"));
    engine::Object::DestroyImmediate(GameObject::Find("Placeholder"));
    harness.Step();
    harness.Type("Email", "ab@cd.com");
    EXPECT_EQ(ended, std::vector<std::string>{"ab@cd.com"});
    EXPECT_FALSE(field->textComponent);
    EXPECT_FALSE(field->placeholder);
}

// The caret goes from 5 to 3, and two backspaces remove "l" and "é", leaving it at 1. "ä" makes
// "hälo", Home and Delete drop the "h", and "!" lands at the end. The caret is then 4, although
// "älo!" takes five bytes in UTF-8.
TEST_F(InputFieldTest, KeysEditAtTheCaretCountingCharacters) {
    harness.Click("Email");
    harness.SendText("héllo");
    Keys({Key::Left, Key::Left, Key::Backspace, Key::Backspace});  // "hlo"
    harness.SendText("ä");
    Keys({Key::Home, Key::Delete, Key::End, Key::Left, Key::Right});
    harness.SendText("!");
    harness.Step();
    EXPECT_EQ(field->text, "älo!");
    EXPECT_EQ(field->CaretPosition(), 4u);
    EXPECT_TRUE(ended.empty()) << "still editing";
}

// The line break and the tab are dropped before the limit counts: if they used up places, only
// "abcd" would fit into six.
TEST_F(InputFieldTest, PastedTextKeepsToTheLimitAndToOneLine) {
    field->characterLimit = 6;
    harness.Click("Email");
    harness.SendText("ab\ncd\tefgh");
    harness.Step();
    EXPECT_EQ(field->text, "abcdef");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditOnce) {
    harness.Click("Email");
    EXPECT_TRUE(field->IsFocused());
    harness.SendText("x@y.z");
    harness.Step();
    harness.Click("Elsewhere");
    // The edit is already over, so this second press must not report the text again.
    harness.Click("Elsewhere");
    EXPECT_EQ(ended, std::vector<std::string>{"x@y.z"});
    EXPECT_EQ(engine::EventSystem::Current().CurrentSelected(), nullptr);

    harness.Click("Email");
    field->GetGameObject()->SetActive(false);
    harness.Step();
    EXPECT_EQ(ended.size(), 1u) << "a hidden field loses the keyboard without ending the edit";
    EXPECT_EQ(engine::EventSystem::Current().CurrentSelected(), nullptr);
}

}  // namespace
