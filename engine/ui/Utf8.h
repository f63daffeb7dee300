#pragma once

#include <string>
#include <string_view>

namespace engine::detail {

/// Code points of a UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace engine::detail
