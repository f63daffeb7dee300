#pragma once

namespace engine {
class Text;
}

/// A style preset (font, size and colour) that the label takes each time it is enabled.
class LocalizationTextHandler {
public:
    /// `Null` stands for the design's `NULL`, which C++ reserves.
    enum class TextStyle { Null = 0, SystemTitle = 1, SecondTipTitle = 2, SmallTipTitle = 3 };
    /// The same values under the names the template editor lists.
    enum class TextStyleCN { 默认 = 0, 系统标题 = 1, 二级弹框 = 2, 小标题 = 3 };

    bool m_UseLocalization = false;
    /// The stored choice.
    TextStyleCN m_TextStyleCN = TextStyleCN::默认;
    /// The working copy the preset is chosen by; not template data.
    TextStyle m_TextStyle = TextStyle::Null;

    /// While `m_UseLocalization` is set, overwrites the label's font, size and colour with the preset
    /// (style `Null`: only the colour, black).
    void UpdateText(engine::Text& label);
};
