#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Case changes of ASCII letters only, for names and codes (bundle names, locale codes).
class Ascii {
public:
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
};

}  // namespace engine
