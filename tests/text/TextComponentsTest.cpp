/*
 * Tests that a label's JSON reaches `TextPlus` and the settings objects nested in it. `Read` wraps
 * one component's JSON in a template, instantiates it and hands back the label. The tests cover a
 * label with its settings filled in, one that leaves most of them out, and one with a misspelt
 * name, which has to fail loudly rather than be ignored.
 */
#include "text/TextComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"
#include "text/TextPlus.h"

namespace {

using engine::Color;
using engine::Vector2;

class TextComponentsTest : public testing::Test {
protected:
    // Members are built before this body runs, so the harness is already up when the types are
    // registered.
    TextComponentsTest() { RegisterTextComponents(); }

    // `label` is the JSON of a single component, braces included. The reference points into the
    // instantiated object, not the prefab, and is valid while that object lives. A fault from
    // parsing or instantiating passes through to the caller.
    TextPlus& Read(const std::string& label) {
        prefab = engine::Prefab::Parse("Hint", R"({"name": "Hint", "rect": {}, "components": [)" + label + "]}");
        return *prefab->Instantiate()->GetComponent<TextPlus>();
    }

    engine::testing::Harness harness;
    std::unique_ptr<engine::Prefab> prefab;
};

TEST_F(TextComponentsTest, ATemplateSetsThePlainLabelAndEverySettingsObjectByName) {
    // The corners of each gradient get different colours, so two swapped bindings would show up.
    // `m_EffectDistance` and `m_VertexColorOffset` occur in two objects with different values,
    // which shows that names are resolved inside their own object.
    const TextPlus& label = Read(R"({"type": "TextPlus", "text": "Go", "fontSize": 48, "alignment": "MiddleCenter",
        "m_FontSpacingHandler": {"m_UseTextSpacing": true, "m_TextSpacing": -2},
        "m_VertexColorHandler": {"m_UseVertexColor": true, "m_VertexColorFilter": "OverLap",
            "m_VertexTopLeft": "#FF0000", "m_VertexTopRight": "#00FF00", "m_VertexBottomLeft": "#0000FF",
            "m_VertexBottomRight": "#00000000", "m_VertexColorOffset": [0.25, -0.5]},
        "m_TextShadowHandler": {"m_UseShadow": true, "m_ShadowColorTopLeft": "#000000",
            "m_ShadowColorTopRight": "#FF0000", "m_ShadowColorBottomLeft": "#00FF00",
            "m_ShadowColorBottomRight": "#0000FF", "m_EffectDistance": [700, -900], "m_VertexColorOffset": [1, 0]},
        "m_TextOutlineHandler": {"m_UseOutline": true, "m_EffectColor": "#FFFFFF80", "m_EffectDistance": [3, -3]},
        "m_LocalizationTextHandler": {"m_UseLocalization": false, "m_TextStyleCN": "SmallTipTitle"}})");
    EXPECT_EQ(label.text, "Go");
    EXPECT_EQ(label.fontSize, 48);
    EXPECT_EQ(label.alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_TRUE(label.m_FontSpacingHandler.m_UseTextSpacing);
    EXPECT_EQ(label.m_FontSpacingHandler.m_TextSpacing, -2.0f);
    const VertexColorHandler& gradient = label.m_VertexColorHandler;
    EXPECT_TRUE(gradient.m_UseVertexColor);
    EXPECT_EQ(gradient.m_VertexColorFilter, VertexColorHandler::ColorFilterType::OverLap);
    // Six hex digits leave the colour opaque, with an alpha of 1.
    EXPECT_EQ(gradient.m_VertexTopLeft, (Color{1, 0, 0, 1}));
    EXPECT_EQ(gradient.m_VertexTopRight, (Color{0, 1, 0, 1}));
    EXPECT_EQ(gradient.m_VertexBottomLeft, (Color{0, 0, 1, 1}));
    // Eight digits carry the alpha last, so this one is fully transparent.
    EXPECT_EQ(gradient.m_VertexBottomRight, Color::Clear());
    EXPECT_EQ(gradient.m_VertexColorOffset, Vector2(0.25f, -0.5f));
    const TextShadowHandler& shadow = label.m_TextShadowHandler;
    EXPECT_TRUE(shadow.m_UseShadow);
    EXPECT_EQ(shadow.m_ShadowColorTopLeft, Color::Black());
    EXPECT_EQ(shadow.m_ShadowColorTopRight, (Color{1, 0, 0, 1}));
    EXPECT_EQ(shadow.m_ShadowColorBottomLeft, (Color{0, 1, 0, 1}));
    EXPECT_EQ(shadow.m_ShadowColorBottomRight, (Color{0, 0, 1, 1}));
    // The template's 700 and -900 are limited to 600 and -600, so loading doesn't get round the
    // range.
    EXPECT_EQ(shadow.effectDistance(), Vector2(600, -600)) << "template distances are clamped too";
    EXPECT_EQ(shadow.m_VertexColorOffset, Vector2(1, 0));
    const TextOutlineHandler& outline = label.m_TextOutlineHandler;
    EXPECT_TRUE(outline.m_UseOutline);
    // Compared as bytes, because hex 80 is 128 of 255, about 0.502, which is awkward to match
    // exactly as a float.
    EXPECT_EQ(engine::Color32::From(outline.m_EffectColor), (engine::Color32{255, 255, 255, 128}));
    EXPECT_EQ(outline.EffectDistance(), Vector2(3, -3));
    EXPECT_FALSE(label.m_LocalizationTextHandler.m_UseLocalization);
    // The template spells the style with a Latin name, while the enumerator itself is Chinese;
    // this checks the mapping between the two.
    EXPECT_EQ(label.m_LocalizationTextHandler.m_TextStyleCN, LocalizationTextHandler::TextStyleCN::小标题);
}

TEST_F(TextComponentsTest, SettingsLeftOutKeepTheirDefaults) {
    // Covers two kinds of omission: whole settings objects that are absent, and the remaining
    // fields of an outline object that sets just its switch.
    const TextPlus& label = Read(R"({"type": "TextPlus", "m_TextOutlineHandler": {"m_UseOutline": true}})");
    EXPECT_FALSE(label.m_FontSpacingHandler.m_UseTextSpacing);
    EXPECT_EQ(label.m_FontSpacingHandler.m_TextSpacing, 1.0f);
    EXPECT_EQ(label.m_VertexColorHandler.m_VertexColorFilter, VertexColorHandler::ColorFilterType::Additive);
    EXPECT_EQ(label.m_TextShadowHandler.effectDistance(), Vector2(1, -1));
    // Half-transparent black, kept although the outline object itself was present in the template.
    EXPECT_EQ(label.m_TextOutlineHandler.m_EffectColor, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(label.m_TextOutlineHandler.EffectDistance(), Vector2(1, -1));
    EXPECT_EQ(label.m_LocalizationTextHandler.m_TextStyleCN, LocalizationTextHandler::TextStyleCN::默认);
}

TEST_F(TextComponentsTest, AMisspeltSettingIsAFaultNamingIt) {
    // Caught by hand because the message matters as well as the type; an exception of another type
    // would escape and fail the test.
    try {
        // One letter too many: the field is `m_UseShadow`.
        Read(R"({"type": "TextPlus", "m_TextShadowHandler": {"m_UseShadows": true}})");
        ADD_FAILURE() << "an unknown nested field must throw";
    } catch (const engine::Fault& fault) {
        // The text leads from the component through the outer field to the unknown inner one, so a
        // template's author can find the spot.
        EXPECT_THAT(fault.what(), testing::HasSubstr("component TextPlus, field 'm_TextShadowHandler': "
                                                     "TextShadowHandler has no field 'm_UseShadows'"));
    }
}

}  // namespace
