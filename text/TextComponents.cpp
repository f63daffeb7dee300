/*
 * Connects the text classes to the engine's registries, so that templates can name them and fill
 * their fields. The settings classes go into the settings registry first, then the label that
 * holds one of each, then the two language components. Each field pairs a template key with a
 * member or a setter. The single public function runs both stages.
 */
#include "text/TextComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SettingsRegistry.h"
#include "engine/ui/BuiltInComponents.h"
#include "text/Multi_Language_Imge.h"
#include "text/Multi_Language_Text.h"
#include "text/TextPlus.h"

namespace {

// The strings are the keys that templates use, so renaming a member must leave its string as it
// is.
void RegisterTextPlusSettings() {
    using engine::SettingsRegistry;
    SettingsRegistry::Register<FontSpacingHandler>("FontSpacingHandler")
        .Field("m_UseTextSpacing", &FontSpacingHandler::m_UseTextSpacing)
        .Field("m_TextSpacing", &FontSpacingHandler::m_TextSpacing);
    using Filter = VertexColorHandler::ColorFilterType;
    // The filter is given in templates by word: "OverLap" selects the laid-over mode, "Additive"
    // the sum. A new filter type needs its word in this list to be reachable from a template.
    SettingsRegistry::Register<VertexColorHandler>("VertexColorHandler")
        .Field("m_UseVertexColor", &VertexColorHandler::m_UseVertexColor)
        .Field("m_VertexColorFilter", &VertexColorHandler::m_VertexColorFilter,
               {{"Additive", Filter::Additive}, {"OverLap", Filter::OverLap}})
        .Field("m_VertexTopLeft", &VertexColorHandler::m_VertexTopLeft)
        .Field("m_VertexTopRight", &VertexColorHandler::m_VertexTopRight)
        .Field("m_VertexBottomLeft", &VertexColorHandler::m_VertexBottomLeft)
        .Field("m_VertexBottomRight", &VertexColorHandler::m_VertexBottomRight)
        .Field("m_VertexColorOffset", &VertexColorHandler::m_VertexColorOffset);
    // Template distances go through the setters, so they are clamped like any other.
    SettingsRegistry::Register<TextShadowHandler>("TextShadowHandler")
        .Field("m_UseShadow", &TextShadowHandler::m_UseShadow)
        .Field("m_ShadowColorTopLeft", &TextShadowHandler::m_ShadowColorTopLeft)
        .Field("m_ShadowColorTopRight", &TextShadowHandler::m_ShadowColorTopRight)
        .Field("m_ShadowColorBottomLeft", &TextShadowHandler::m_ShadowColorBottomLeft)
        .Field("m_ShadowColorBottomRight", &TextShadowHandler::m_ShadowColorBottomRight)
        .Field("m_EffectDistance",
               static_cast<void (TextShadowHandler::*)(engine::Vector2)>(&TextShadowHandler::effectDistance))
        .Field("m_VertexColorOffset", &TextShadowHandler::m_VertexColorOffset);
    // The getter and the setter share one name, so the cast picks the overload that takes a
    // vector. Going through it keeps a template distance such as 900 at the limit of 600; the
    // member itself is private.
    SettingsRegistry::Register<TextOutlineHandler>("TextOutlineHandler")
        .Field("m_UseOutline", &TextOutlineHandler::m_UseOutline)
        .Field("m_EffectColor", &TextOutlineHandler::m_EffectColor)
        .Field("m_EffectDistance",
               static_cast<void (TextOutlineHandler::*)(engine::Vector2)>(&TextOutlineHandler::EffectDistance));
    using Style = LocalizationTextHandler::TextStyleCN;
    // The template words differ from the enumerator names, so this table is the one link between
    // them: "SystemTitle" gives 系统标题 and "NULL" gives 默认.
    SettingsRegistry::Register<LocalizationTextHandler>("LocalizationTextHandler")
        .Field("m_UseLocalization", &LocalizationTextHandler::m_UseLocalization)
        .Field("m_TextStyleCN", &LocalizationTextHandler::m_TextStyleCN,
               {{"NULL", Style::默认},
                {"SystemTitle", Style::系统标题},
                {"SecondTipTitle", Style::二级弹框},
                {"SmallTipTitle", Style::小标题}});
}

}  // namespace

// The settings come first, as the label's fields below have those types.
void RegisterTextComponents() {
    RegisterTextPlusSettings();
    engine::RegisterTextLabel<TextPlus>("TextPlus")
        .Field("m_FontSpacingHandler", &TextPlus::m_FontSpacingHandler)
        .Field("m_VertexColorHandler", &TextPlus::m_VertexColorHandler)
        .Field("m_TextShadowHandler", &TextPlus::m_TextShadowHandler)
        .Field("m_TextOutlineHandler", &TextPlus::m_TextOutlineHandler)
        .Field("m_LocalizationTextHandler", &TextPlus::m_LocalizationTextHandler);
    // The two language components hold plain fields and need no settings class of their own.
    engine::ComponentRegistry::Register<Multi_Language_Text>("Multi_Language_Text")
        .Field("id", &Multi_Language_Text::id);
    engine::ComponentRegistry::Register<Multi_Language_Imge>("Multi_Language_Imge")
        .Field("sprites", &Multi_Language_Imge::sprites)
        .Field("nativeSize", &Multi_Language_Imge::nativeSize);
}
