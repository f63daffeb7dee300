#pragma once

#include <string>
#include <vector>

#include "engine/assets/FontAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace quintile::test {

// Small stand-ins for interface controls, registered the way real components are.

class TestGraphic : public engine::Behaviour {
public:
    engine::Color color = engine::Color::White();

protected:
    // Protected, so a bare graphic can't be created or sliced off a derived one; the derived
    // `Clone` methods still reach the copy constructor.
    TestGraphic() = default;
    TestGraphic(const TestGraphic&) = default;
};

class TestImage : public TestGraphic {
public:
    enum class Kind { Simple, Filled };
    TestImage() = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TestImage>(*this); }

    const engine::Sprite* sprite = nullptr;
    Kind kind = Kind::Simple;
    float fillAmount = 1.0f;
};

class TestText : public TestGraphic {
public:
    TestText() = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TestText>(*this); }

    std::string text;
    int fontSize = 14;
    const engine::FontAsset* font = nullptr;
    engine::Vector2 spacing{0.0f, 0.0f};
};

class TestButton : public engine::Behaviour {
public:
    TestButton() = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TestButton>(*this); }
    // The copy constructor leaves `target` pointing at the source's image; remapping is what moves
    // it to the clone's own.
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(target); }

    bool interactable = true;
    TestImage* target = nullptr;
};

/// Holds references into its template; records on its creation step where they pointed.
class TestPanel : public engine::Behaviour {
public:
    TestPanel() = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TestPanel>(*this); }
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(content);
        map.Remap(close);
        // Bound by reference so the pointer inside the vector is replaced, not a local copy.
        // `icons` is left out because sprites are shared assets, not parts of the template.
        for (auto*& slot : slots) map.Remap(slot);
    }

    engine::GameObject* content = nullptr;
    TestButton* close = nullptr;
    std::vector<const engine::Sprite*> icons;
    std::vector<engine::GameObject*> slots;
    std::vector<int> counts;
    bool awakeSawCopies = false;

protected:
    // True only if `close` was set and its object was already in the scene at this point, which a
    // reference still aimed at the template would not satisfy. A null `close` gives false.
    void Awake() override { awakeSawCopies = close && close->GetGameObject()->IsInScene(); }
};

inline void RegisterTemplateComponents() {
    using engine::ComponentRegistry;
    // `color` is bound through a pointer to the base class member, so images and texts share one
    // field. The enum needs its list of names because templates write kinds as words.
    ComponentRegistry::Register<TestImage>("TestImage")
        .Field("color", &TestGraphic::color)
        .Field("sprite", &TestImage::sprite)
        .Field("imageType", &TestImage::kind,
               {{"Simple", TestImage::Kind::Simple}, {"Filled", TestImage::Kind::Filled}})
        .Field("fillAmount", &TestImage::fillAmount);
    ComponentRegistry::Register<TestText>("TestText")
        .Field("color", &TestGraphic::color)
        .Field("text", &TestText::text)
        .Field("fontSize", &TestText::fontSize)
        .Field("font", &TestText::font)
        .Field("spacing", &TestText::spacing);
    ComponentRegistry::Register<TestButton>("TestButton")
        .Field("interactable", &TestButton::interactable)
        .Field("target", &TestButton::target);
    ComponentRegistry::Register<TestPanel>("TestPanel")
        .Field("content", &TestPanel::content)
        .Field("close", &TestPanel::close)
        .Field("icons", &TestPanel::icons)
        .Field("slots", &TestPanel::slots)
        .Field("counts", &TestPanel::counts);
}

}  // namespace quintile::test
