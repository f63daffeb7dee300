#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace engine {

/// Registers the engine's interface components under their type names, so templates and scenes can
/// carry them. Safe to call again.
void RegisterBuiltInComponents();

/// The template names of the text alignments.
const std::initializer_list<std::pair<std::string_view, TextAnchor>>& TextAnchorNames();

/// Registers a text label type with every field of the plain label; a subclass adds its own after.
template <class T>
requires std::is_base_of_v<Text, T> ComponentRegistry::Registration<T> RegisterTextLabel(std::string typeName) {
    return ComponentRegistry::Register<T>(std::move(typeName))
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment, TextAnchorNames())
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText)
        .Field("wrap", &Text::wrap)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize);
}

}  // namespace engine
