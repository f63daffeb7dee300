/*
 * Fills the component registry with the engine's interface components, pairing each type name and
 * field name with the C++ type and member behind it. Enum fields also carry a table of value
 * names. Labels go through the shared RegisterTextLabel helper, so a label subclass can start from
 * the same fields.
 */
#include "engine/ui/BuiltInComponents.h"

#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

const std::initializer_list<std::pair<std::string_view, TextAnchor>>& TextAnchorNames() {
    // A static list keeps its backing array for the whole program. With a plain local list, the
    // returned reference and the entries behind it would dangle.
    static const std::initializer_list<std::pair<std::string_view, TextAnchor>> names = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    };
    return names;
}

void RegisterBuiltInComponents() {
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    // The strings are what templates are written with and are separate from the member names:
    // `type` is registered as `imageType`. Renaming a string therefore breaks templates that use
    // it, while renaming a member does not. `color` and `raycastTarget` come from Graphic and are
    // listed here as they are for labels.
    ComponentRegistry::Register<Image>("Image")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type,
               {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}})
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod,
               {{"Horizontal", Image::FillMethod::Horizontal},
                {"Vertical", Image::FillMethod::Vertical},
                {"Radial360", Image::FillMethod::Radial360}})
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect);
    RegisterTextLabel<Text>("Text");
    // The `onClick` signal is not among the fields, so listeners have to be added from code.
    ComponentRegistry::Register<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("targetGraphic", &Button::targetGraphic)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor);
    ComponentRegistry::Register<InputField>("InputField")
        .Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder);
    ComponentRegistry::Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    // `childAlignment` is a member of the LayoutGroup base and shares its value names with text
    // alignment, so a new TextAnchor name serves labels and both layout groups at once.
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Field("childAlignment", &LayoutGroup::childAlignment, TextAnchorNames())
        .Field("spacing", &VerticalLayoutGroup::spacing);
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup")
        .Field("childAlignment", &LayoutGroup::childAlignment, TextAnchorNames())
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing);
}

}  // namespace engine
