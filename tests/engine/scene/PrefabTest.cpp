/*
 * Builds object trees from JSON templates and checks both the result and the faults for bad input.
 * Templates come either from a bundle folder written in SetUp or from text handed to
 * Prefab::Parse. Parsing rejects text that is not JSON, while mistakes in the content, such as
 * unknown fields or absent sprites, surface when the template is instantiated. References inside a
 * template are paths that must end up pointing into the new copy, not into the template or another
 * copy.
 */
#include "engine/scene/Prefab.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/object/RectTransform.h"
#include "engine/runtime/Debug.h"
#include "engine/testing/Harness.h"
#include "tests/support/AssetFolder.h"
#include "tests/support/TemplateComponents.h"

namespace {

using engine::AssetBundle;
using engine::GameObject;
using engine::MissingAssetFault;
using engine::Prefab;
using namespace quintile::test;
using testing::HasSubstr;

// Object references are paths that start with the root's own name, such as "Panel/Content/A", and
// assets are written as source and name, such as "image:Element_1". The root has a rect, so
// children without a placement entry become interface objects as well; World opts out by giving a
// transform. Values differ from one another, so a mix-up of two fields would show.
constexpr const char* panelTemplate = R"({
  "name": "Panel",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "components": [{
    "type": "TestPanel",
    "content": "Panel/Content",
    "close": "Panel/Close",
    "icons": ["image:Element_1", "image:Element_3", null],
    "slots": ["Panel/Content/A", "Panel/Content/B"],
    "counts": [1, 2, 3]
  }],
  "children": [
    {"name": "Content", "active": false, "children": [{"name": "A"}, {"name": "B"}]},
    {
      "name": "Close",
      "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "position": [-10, -20],
               "size": [80, 40], "scale": [2, 2, 1], "rotation": [0, 0, 90]},
      "components": [
        {"type": "TestImage", "sprite": "image:Element_2", "color": "#FF000080", "imageType": "Filled",
         "fillAmount": 0.25},
        {"type": "TestButton", "interactable": false, "target": "Panel/Close", "enabled": false}
      ]
    },
    {
      "name": "Label",
      "components": [{"type": "TestText", "text": "Go", "fontSize": 40, "font": "Resources:Font/Title",
                      "spacing": [1.5, -2], "color": "#102030"}]
    },
    {"name": "World", "transform": {"position": [1, 2, 3], "scale": [1, 1, 1]}}
  ]
})";

class PrefabTest : public testing::Test {
protected:
    // The harness already exists when this runs, but the test bodies load the bundles later, so
    // files written here are in place in time.
    void SetUp() override {
        RegisterTemplateComponents();
        const auto image = assets.Bundle("image");
        // Creates Element_1 to Element_3, each as many pixels wide as its number and one high.
        // Tests rely on there being no Element_9.
        for (int level = 1; level <= 3; ++level)
            AssetFolder::WritePng(image / ("Element_" + std::to_string(level) + ".png"), level, 1);
        AssetFolder::WriteText(assets.Bundle("prefab") / "Panel.json", panelTemplate);
        AssetFolder::WriteText(assets.ResourcesFolder() / "Font" / "Title.font", R"({"families": ["Noto Sans"]})");
    }

    // Returns the address of the loaded asset. Comparing it with a component's pointer works
    // because loading the same name again gives the same object, so the tests check identity and
    // not merely equal content.
    static const engine::Sprite* Sprite(const char* name) {
        return &AssetBundle::Load("image").LoadAsset<engine::Sprite>(name);
    }

    // The folder must be declared before the harness, which is built from its root path and must
    // be gone before the folder is.
    AssetFolder assets;
    engine::testing::Harness harness{assets.Root()};
};

TEST_F(PrefabTest, InstantiatedTemplateHasEveryFieldAndPointsIntoTheCopy) {
    const Prefab& prefab = AssetBundle::Load("prefab").LoadAsset<Prefab>("Panel");
    GameObject* copy = prefab.Instantiate();
    // The prefab keeps a root of its own; Instantiate must return a different object, and that one
    // is in the scene.
    ASSERT_NE(copy, &prefab.Root());
    EXPECT_EQ(copy->name, "Panel");
    EXPECT_TRUE(copy->IsInScene());

    const auto* panel = copy->GetComponent<TestPanel>();
    ASSERT_NE(panel, nullptr);
    // Set by the panel during its creation step. Resolving references after that step would leave
    // a behaviour looking at unset pointers.
    EXPECT_TRUE(panel->awakeSawCopies) << "references are in place before the creation step";
    EXPECT_EQ(panel->content, copy->GetTransform()->Find("Content")->GetGameObject());
    // Content is inactive in the template, which must affect neither the path lookup nor the
    // references to its children A and B.
    EXPECT_FALSE(panel->content->ActiveSelf());
    GameObject* close = copy->GetTransform()->Find("Close")->GetGameObject();
    // The template gives the same kind of path for objects and components; the type of the field
    // decides. "Panel/Close" is resolved here to the TestButton on that object, and further down
    // to its TestImage for the button's own target.
    EXPECT_EQ(panel->close, close->GetComponent<TestButton>());
    // The null in the template keeps its place in the list, so the positions of the other icons do
    // not shift.
    EXPECT_THAT(panel->icons, testing::ElementsAre(Sprite("Element_1"), Sprite("Element_3"), nullptr));
    ASSERT_EQ(panel->slots.size(), 2u);
    EXPECT_EQ(panel->slots[1], copy->GetTransform()->Find("Content/B")->GetGameObject());
    EXPECT_THAT(panel->counts, testing::ElementsAre(1, 2, 3));

    const auto* image = close->GetComponent<TestImage>();
    EXPECT_EQ(image->sprite, Sprite("Element_2"));
    // The last pair of hex digits is alpha: 80 is 128, so 128/255. A colour with six digits, like
    // the label's #102030, gets alpha 1.
    EXPECT_EQ(image->color, (engine::Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    EXPECT_EQ(image->kind, TestImage::Kind::Filled);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    const auto* button = close->GetComponent<TestButton>();
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(button->target, image);
    EXPECT_FALSE(button->IsEnabled());

    const auto* rect = close->GetRectTransform();
    EXPECT_EQ(rect->anchorMin, engine::Vector2(1, 1));
    EXPECT_EQ(rect->pivot, engine::Vector2(1, 1));
    EXPECT_EQ(rect->anchoredPosition, engine::Vector2(-10, -20));
    EXPECT_EQ(rect->sizeDelta, engine::Vector2(80, 40));
    EXPECT_EQ(rect->LocalScale(), engine::Vector3(2, 2, 1));
    // The angle is compared with a tolerance, since it need not come back from the stored rotation
    // as exactly 90.
    EXPECT_NEAR(rect->LocalEulerAngles().z, 90.0f, 1e-3f);

    GameObject* label = copy->GetTransform()->Find("Label")->GetGameObject();
    EXPECT_NE(label->GetRectTransform(), nullptr) << "a child of an interface object is one too";
    const auto* text = label->GetComponent<TestText>();
    EXPECT_EQ(text->text, "Go");
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->font, &engine::Resources::Load<engine::FontAsset>("Font/Title"));
    EXPECT_EQ(text->spacing, engine::Vector2(1.5f, -2.0f));
    EXPECT_EQ(text->color, (engine::Color{16.0f / 255.0f, 32.0f / 255.0f, 48.0f / 255.0f, 1.0f}));

    GameObject* world = copy->GetTransform()->Find("World")->GetGameObject();
    // World gives "transform" where the others have "rect", so it is a plain object even though
    // its parent is an interface object.
    EXPECT_EQ(world->GetRectTransform(), nullptr);
    EXPECT_EQ(world->GetTransform()->LocalPosition(), engine::Vector3(1, 2, 3));
}

TEST_F(PrefabTest, EachCopyPointsIntoItself) {
    const Prefab& prefab = AssetBundle::Load("prefab").LoadAsset<Prefab>("Panel");
    GameObject* parent = GameObject::CreateUI("Layer");
    GameObject* first = prefab.Instantiate(parent->GetTransform());
    GameObject* second = prefab.Instantiate(parent->GetTransform());
    EXPECT_EQ(first->Parent(), parent);
    // Both copies share a parent, so a reference resolved by name from there could find the wrong
    // panel. Going up from the Close button must lead back to the very copy that holds the
    // reference.
    EXPECT_EQ(second->GetComponent<TestPanel>()->close->GetGameObject()->Parent(), second);
    EXPECT_EQ(first->GetComponent<TestPanel>()->close->GetGameObject()->Parent(), first);
}

TEST_F(PrefabTest, MissingTemplateOrSpriteIsATypedFault) {
    EXPECT_THROW(AssetBundle::Load("prefab").LoadAsset<Prefab>("Nowhere"), MissingAssetFault);
    // One sprite is missing from a bundle that exists, the other names a bundle that does not.
    // Both must give the same typed fault with the same location.
    const char* cases[] = {
        R"({"name": "P", "components": [{"type": "TestImage", "sprite": "image:Element_9"}]})",
        R"({"name": "P", "components": [{"type": "TestImage", "sprite": "nobundle:Element_1"}]})",
    };
    for (const char* text : cases) {
        // Parsing succeeds although the sprite does not exist, because assets are looked up on
        // instantiation. This call stands outside the try block, so a throw here would fail the
        // test.
        const auto prefab = Prefab::Parse("P", text);
        try {
            prefab->Instantiate();
            ADD_FAILURE() << text;
        } catch (const MissingAssetFault& fault) {
            // The message leads from the template through object and component to the field, so an
            // author can find the entry to correct.
            EXPECT_THAT(fault.what(), HasSubstr("template 'P', object 'P', component TestImage, field 'sprite'"));
        }
    }
}

TEST_F(PrefabTest, ABundleTemplateIsReadWhenFirstAskedForAndOneThatIsNotJsonIsLoggedOnceAndMissing) {
    // Written before the bundle is loaded, so the empty error list shows that loading does not
    // parse what it contains.
    AssetFolder::WriteText(assets.Bundle("prefab") / "Broken.json", "{not json");
    std::vector<std::string> errors;
    const engine::Debug::HookId hook =
        engine::Debug::AddLogHook([&](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
    const AssetBundle& bundle = AssetBundle::Load("prefab");
    EXPECT_THAT(errors, testing::IsEmpty()) << "nothing is parsed with the bundle";
    // The bundle still knows the template, but its file is now gone. The fault proves that the
    // content was not read in advance.
    std::filesystem::remove(assets.Bundle("prefab") / "Panel.json");
    EXPECT_THROW(bundle.LoadAsset<Prefab>("Panel"), MissingAssetFault) << "the file is read when asked for";
    // Both requests must throw, yet the list below has just one entry for Broken. The other entry
    // belongs to the removed Panel.
    for (int ask = 0; ask < 2; ++ask) EXPECT_THROW(bundle.LoadAsset<Prefab>("Broken"), MissingAssetFault);
    EXPECT_THAT(errors, testing::ElementsAre(
                            HasSubstr("bundle 'prefab'"),
                            testing::AllOf(HasSubstr("bundle 'prefab'"), HasSubstr("template 'Broken' is not JSON"))));
    // The hook writes into a local vector while the harness lives on in the fixture, so it has to
    // go before that vector does.
    engine::Debug::RemoveHook(hook);
}

TEST_F(PrefabTest, BadDataIsAFaultNamingTheSpot) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Similar mistakes are told apart. For fontSize, 1e12 is written as a real and is "not a whole
    // number", while 99999999999 is whole but "out of range". For target, "P/Gone" names no
    // object, while "P" exists without a fitting component. Asset names that contain path steps
    // are refused by their form, before the question of whether the asset exists.
    const Case cases[] = {
        {R"({"name": "P", "components": [{"type": "Nope"}]})", "unknown component type 'Nope'"},
        {R"({"name": "P", "components": [{"type": "TestImage", "alpha": 1}]})",
         "field 'alpha': the type has no such field"},
        {R"({"name": "P", "components": [{"type": "TestText", "fontSize": "big"}]})", "expected a whole number"},
        {R"({"name": "P", "components": [{"type": "TestText", "fontSize": 1e12}]})", "expected a whole number"},
        {R"({"name": "P", "components": [{"type": "TestText", "fontSize": 99999999999}]})", "out of range"},
        {R"({"name": "P", "components": [{"type": "TestImage", "fillAmount": 1e39}]})", "out of range"},
        {R"({"name": "P", "rect": {"pivot": [1e39, 0]}})", "out of range"},
        {R"({"name": "P", "components": [{"type": "TestImage", "sprite": "../../../../../../etc:hostname"}]})",
         "names a path"},
        {R"({"name": "P", "components": [{"type": "TestImage", "sprite": "image:../Element_1"}]})", "names a path"},
        {R"({"name": "P", "components": [{"type": "TestText", "font": "Resources:../../../etc/hostname"}]})",
         "is not a path inside"},
        {R"({"name": "P", "components": [{"type": "TestText", "font": "Resources:/etc/hostname"}]})",
         "is not a path inside"},
        {R"({"name": "P", "components": [{"type": "TestImage", "color": "red"}]})", "expected a colour"},
        {R"({"name": "P", "components": [{"type": "TestImage", "imageType": "Sliced"}]})", "'Sliced' is not one"},
        {R"({"name": "P", "components": [{"type": "TestButton", "target": "P/Gone"}]})", "no object 'P/Gone'"},
        {R"({"name": "P", "components": [{"type": "TestButton", "target": "P"}]})", "no component of the field's type"},
        {R"({"name": "P", "size": [1, 2]})", "the object has an unknown key 'size'"},
        {R"({"name": "P", "rect": {"anchoredPosition": [1, 2]}})", "the rect has an unknown key"},
        {R"({"name": "P", "children": [3]})", "object 'P': a child must be a JSON object"},
        {R"({"name": "P", "rect": {}, "transform": {}})", "both a rect and a transform"},
        {R"({"name": "P", "rect": {"pivot": [1]}})", "expected an array of 2 numbers"},
        {R"({"name": "P", "children": [{"name": "C", "components": {}}]})",
         "object 'P/C': components must be an array"},
    };
    for (const auto& [text, message] : cases) {
        // Every entry here is valid JSON, so Parse must accept it; the fault is expected from
        // Instantiate below.
        const auto prefab = Prefab::Parse("P", text);
        try {
            prefab->Instantiate();
            ADD_FAILURE() << text;
        } catch (const MissingAssetFault& fault) {
            ADD_FAILURE() << text << ": " << fault.what();
        } catch (const engine::Fault& fault) {
            EXPECT_THAT(fault.what(), HasSubstr("template 'P'")) << text;
            EXPECT_THAT(fault.what(), HasSubstr(message)) << text;
        }
    }
    // Text that is not JSON is refused by Parse itself, without waiting for an instantiation.
    try {
        Prefab::Parse("P", "{not json");
        ADD_FAILURE() << "a text that is not JSON must throw";
    } catch (const engine::Fault& fault) {
        EXPECT_THAT(fault.what(), HasSubstr("template 'P' is not JSON"));
    }
    EXPECT_THROW(Prefab::Parse("P", "[{}, {}]")->Root(), engine::Fault) << "a template has one top-level object";
}

TEST_F(PrefabTest, TextTooDeepOrANumberBeyondADoubleIsRefusedAsNotJson) {
    std::string children;
    // Each round opens an object and an array, so the text is 200,000 levels deep. The brackets
    // balance, which leaves depth as the one reason to refuse it.
    for (int level = 0; level < 100'000; ++level) children += R"({"children": [)";
    for (int level = 0; level < 100'000; ++level) children += "]}";
    // The same depth problem inside a field value, where the loader expects a number and not child
    // objects.
    const std::string nestedNumber = R"({"components": [{"type": "TestText", "fontSize": )" +
                                     std::string(100'000, '[') + "1" + std::string(100'000, ']') + "}]}";
    // The third text is shallow, but 1e999 exceeds the largest double, about 1.8e308. All three
    // must end in an ordinary Fault and not in a crash or a library exception.
    for (const std::string& text : {children, nestedNumber, std::string(R"({"name": 1e999})")}) {
        try {
            Prefab::Parse("P", text);
            // Shortened to 40 characters because the first two texts run to hundreds of thousands.
            ADD_FAILURE() << text.substr(0, 40);
        } catch (const engine::Fault& fault) {
            EXPECT_THAT(fault.what(), HasSubstr("template 'P' is not JSON")) << text.substr(0, 40);
        }
    }
    // A hundred arrays around the 1 are meant to pass the depth limit, so the complaint is about
    // the value of fontSize. Describing such a nested value in the message must work too.
    const std::string deepButAllowed = R"({"components": [{"type": "TestText", "fontSize": )" + std::string(100, '[') +
                                       "1" + std::string(100, ']') + "}]}";
    EXPECT_THROW(Prefab::Parse("P", deepButAllowed)->Instantiate(), engine::Fault) << "and the message is built";
}

}  // namespace
