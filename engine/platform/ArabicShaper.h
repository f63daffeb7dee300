#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Prepares an Arabic text line for our left-to-right renderer, through GNU FriBidi.
class ArabicShaper {
public:
    /// Joins Arabic letters into their presentation forms (isolated, initial, medial, final, lam-alef
    /// ligatures), drops Arabic diacritic marks, keeps digits, and returns the line in visual order.
    /// Colour tags come back as written, around the same characters (split around each visual run
    /// when those are no longer side by side); one the line leaves open stays open at its end. A line
    /// without Arabic letters comes back unchanged.
    static std::string Shape(std::string_view line);
};

}  // namespace engine
