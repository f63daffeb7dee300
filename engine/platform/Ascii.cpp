/*
 * Shifts letters by plain range checks, so the C locale has no influence and the bytes of
 * multi-byte UTF-8 characters pass through unchanged.
 */
#include "engine/platform/Ascii.h"

namespace engine {

std::string Ascii::ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string Ascii::ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace engine
