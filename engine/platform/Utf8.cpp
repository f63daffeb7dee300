/*
 * Converts between UTF-8 bytes and code points without ever reporting an error: what is invalid
 * becomes U+FFFD in either direction, so malformed text does not survive a round trip. `Decode`
 * and `Length` both step through `Next` and therefore agree on the count; `Encode` goes through
 * `Append`.
 */
#include "engine/platform/Utf8.h"

namespace engine {
namespace {

constexpr char32_t Replacement = U'\uFFFD';

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Reads the code point at text[pos] and moves pos past it.
char32_t Next(std::string_view text, std::size_t& pos) {
    // Needs pos below the text's size. At least this byte is consumed, so the callers' loops end.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;

    int extra = 0;
    char32_t value = 0;
    // Bounds of the second byte, narrowed for the leads that would allow overlong forms,
    // surrogates or values above U+10FFFF (Unicode table 3-7).
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        value = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        value = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Stray continuation bytes, C0 and C1 (overlong by nature) and F5 upward cannot lead a
        // sequence.
        return Replacement;
    }

    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size()) return Replacement;
        const auto byte = static_cast<unsigned char>(text[pos]);
        const bool inRange = i == 0 ? byte >= low && byte <= high : IsContinuation(byte);
        // The offending byte stays unread, as it may start the next character: E2 82 41 gives
        // U+FFFD, then 'A'.
        if (!inRange) return Replacement;
        // Each byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC, the euro sign.
        value = (value << 6) | (byte & 0x3Fu);
        ++pos;
    }
    return value;
}

void Append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 splits into 3 and 0x29, giving C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so this is enough for any text.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out += Next(text, pos);
    return out;
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) Append(out, c);
    return out;
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) Next(text, pos);
    return count;
}

}  // namespace engine
