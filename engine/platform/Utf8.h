#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// UTF-8 text as code points. Malformed bytes read as U+FFFD, one per maximal invalid sequence.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    /// Code points that are not Unicode scalar values are written as U+FFFD.
    static std::string Encode(std::u32string_view codePoints);
    /// Length in code points.
    static std::size_t Length(std::string_view text);
};

}  // namespace engine
