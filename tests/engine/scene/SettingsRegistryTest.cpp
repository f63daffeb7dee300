/*
 * Reads nested JSON objects into plain structs through a prefab, from registration to the finished
 * component. The fixture registers Edge, Frame and the Framed component, and Read turns a
 * component's JSON text into a live Framed. One test checks what a good object sets and leaves
 * alone, another how a fault names the path down to the bad nested field, and the last what
 * happens when a field's class was never registered.
 */
#include "engine/scene/SettingsRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/MissingAssetFault.h"
#include "engine/object/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Vector2;
using testing::HasSubstr;

struct Edge {
    enum class Style { Solid, Dashed };
    Style style = Style::Solid;
    float width = 1.0f;
};

struct Frame {
    bool visible = false;
    engine::Color tint = engine::Color::White();
    Edge edge;
    std::vector<Edge> extra;
    const engine::Sprite* picture = nullptr;

    Vector2 Margin() const { return margin_; }
    // Caps each component at 10, so [4, 40] from JSON ends as (4, 10); a write past the setter
    // would keep the 40.
    void SetMargin(Vector2 margin) { margin_ = glm::min(margin, Vector2(10.0f)); }

private:
    Vector2 margin_{1.0f, 1.0f};
};

class Framed : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Framed>(*this); }
    Frame frame;
    int count = 0;
};

// Has no SettingsRegistry entry, so Holder's field of this type cannot be read.
struct Loose {
    int value = 0;
};

class Holder : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Holder>(*this); }
    Loose loose;
};

class SettingsRegistryTest : public testing::Test {
protected:
    SettingsRegistryTest() {
        using engine::SettingsRegistry;
        // The constructor runs again for each test, so registering the same names repeatedly has
        // to work.
        SettingsRegistry::Register<Edge>("Edge")
            .Field("style", &Edge::style, {{"Solid", Edge::Style::Solid}, {"Dashed", Edge::Style::Dashed}})
            .Field("width", &Edge::width);
        SettingsRegistry::Register<Frame>("Frame")
            .Field("visible", &Frame::visible)
            .Field("tint", &Frame::tint)
            .Field("edge", &Frame::edge)
            .Field("extra", &Frame::extra)
            .Field("picture", &Frame::picture)
            .Field("margin", &Frame::SetMargin);
        engine::ComponentRegistry::Register<Framed>("Framed")
            .Field("frame", &Framed::frame)
            .Field("count", &Framed::count);
    }

    // Wraps the text in a one-object template P, parses it and returns the component of the new
    // instance. The text must hold a Framed, since the result is dereferenced. Faults pass through
    // to the caller, which the bad-data test catches.
    Framed& Read(const std::string& components) {
        prefab = engine::Prefab::Parse("P", R"({"name": "P", "components": [)" + components + "]}");
        return *prefab->Instantiate()->GetComponent<Framed>();
    }

    engine::testing::Harness harness;
    std::unique_ptr<engine::Prefab> prefab;
};

TEST_F(SettingsRegistryTest, ANestedObjectSetsItsFieldsAndLeavesTheRestAtTheirDefaults) {
    const Framed& framed = Read(R"({"type": "Framed", "count": 2, "frame": {
        "visible": true, "edge": {"style": "Dashed"}, "extra": [{"width": 3}, {}], "margin": [4, 40]}})");
    EXPECT_EQ(framed.count, 2);
    EXPECT_TRUE(framed.frame.visible);
    EXPECT_EQ(framed.frame.tint, engine::Color::White()) << "left out: default";
    EXPECT_EQ(framed.frame.edge.style, Edge::Style::Dashed);
    EXPECT_EQ(framed.frame.edge.width, 1.0f);
    ASSERT_EQ(framed.frame.extra.size(), 2u);
    EXPECT_EQ(framed.frame.extra[0].width, 3.0f);
    EXPECT_EQ(framed.frame.Margin(), Vector2(4, 10)) << "a setter field goes through the setter";
}

TEST_F(SettingsRegistryTest, BadNestedDataIsAFaultNamingTheComponentFieldAndNestedField) {
    struct Case {
        const char* frame;
        const char* message;
    };
    const Case cases[] = {
        {R"([1, 2])", "expected a JSON object of Frame fields"},
        {R"({"colour": "#FFFFFF"})", "Frame has no field 'colour'"},
        {R"({"visible": 1})", "Frame field 'visible': expected true or false"},
        {R"({"edge": {"style": "Dotted"}})", "Frame field 'edge': Edge field 'style': 'Dotted' is not one"},
        {R"({"extra": [{"width": "wide"}]})", "Frame field 'extra': Edge field 'width': expected a number"},
        {R"({"margin": [1]})", "Frame field 'margin': expected an array of 2 numbers"},
    };
    for (const auto& [frame, message] : cases) {
        try {
            Read(std::string(R"({"type": "Framed", "frame": )") + frame + "}");
            ADD_FAILURE() << frame;
        } catch (const engine::Fault& fault) {
            // The outer path is the same for each case; the second check covers the nested part,
            // such as Frame field 'edge' followed by Edge field 'style' for the value Dotted.
            EXPECT_THAT(fault.what(), HasSubstr("template 'P', object 'P', component Framed, field 'frame'")) << frame;
            EXPECT_THAT(fault.what(), HasSubstr(message)) << frame;
        }
    }
    // EXPECT_THROW accepts this type or one derived from it, so wrapping the fault in a plain
    // Fault to add the path would fail here.
    EXPECT_THROW(Read(R"({"type": "Framed", "frame": {"picture": "image:Nowhere"}})"), engine::MissingAssetFault)
        << "a missing asset keeps its kind through the nesting";
}

TEST_F(SettingsRegistryTest, AFieldOfAnUnregisteredClassIsAFault) {
    // Registration and parsing stay outside the try, so a fault there fails the test: the gap must
    // show up at Instantiate.
    engine::ComponentRegistry::Register<Holder>("Holder").Field("loose", &Holder::loose);
    const auto holder = engine::Prefab::Parse("P", R"({"name": "P", "components": [
        {"type": "Holder", "loose": {"value": 1}}]})");
    try {
        holder->Instantiate();
        ADD_FAILURE() << "an unregistered class cannot be read";
    } catch (const engine::Fault& fault) {
        EXPECT_THAT(fault.what(), HasSubstr("field 'loose': the field's type is not a registered settings class"));
    }
}

}  // namespace
