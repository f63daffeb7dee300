#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Arabic text for our left-to-right renderer, through GNU FriBidi: letters are joined once, when a text
/// is loaded, and put in display order line by line when a label lays it out.
class ArabicShaper {
public:
    /// A letter or mark of the Arabic blocks or of their presentation forms.
    static bool IsArabic(char32_t codePoint);

    /// Joins Arabic letters into their presentation forms (isolated, initial, medial, final, lam-alef
    /// ligatures) and drops Arabic diacritic marks; digits, spaces and the reading order stay, so pieces
    /// of shaped text join into a sentence as the words they are. Colour tags stay where they are written
    /// and letters join across them. A line without Arabic letters comes back unchanged.
    static std::string Shape(std::string_view line);

    /// Where each character of a paragraph is drawn once the paragraph is broken into lines.
    struct DisplayOrder {
        /// The paragraph's first strong character reads right to left; the spaces that end its lines
        /// then stand at their left ends.
        bool rightToLeft = false;
        /// Line by line, from left to right: the index of the character drawn there.
        std::vector<std::size_t> logicalAt;
        /// The paragraph's characters with brackets inside right-to-left runs mirrored.
        std::u32string shown;
    };

    /// The display order of `paragraph` (no line breaks) broken into lines that end at `lineEnds`
    /// (ascending, the last one the paragraph's length). Levels come from the whole paragraph and each
    /// line is reordered on its own, so a wrapped right-to-left sentence reads from the top line down.
    static DisplayOrder Order(std::u32string_view paragraph, std::span<const std::size_t> lineEnds);
};

}  // namespace engine
