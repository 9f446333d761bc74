/*
 * Converts between UTF-8 and code points, and finds where a string can be shortened. Decoding and
 * encoding share one table of sequence lengths and one test for valid code points, so both put the
 * replacement character in place of surrogates and values past the Unicode range.
 */
#include "engine/src/render/Text.h"

#include <utf8proc.h>

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
/// The first character that needs each length of sequence, from one byte to four.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t code) {
    return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

// Needs a non-empty view and takes at least one byte, so decoding always ends. The leading ones of
// the first byte give the length: E2 82 AC has three, and its payload bits 2, 02 and 2C join into
// 20AC.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte stays in the view, since it may begin the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // Rejects values written in more bytes than they need, such as C0 80 for 0.
    return code >= kFirstOfLength[length] && isCharacter(code) ? code : kReplacement;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t code : text) {
        if (!isCharacter(code)) code = kReplacement;
        int length = 4;
        while (code < kFirstOfLength[length]) --length;
        // The cast below keeps the low byte: for length 3, 1FE0 becomes E0.
        const unsigned lead = length == 1 ? 0 : 0xff00 >> length;
        bytes += static_cast<char>(lead | code >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return bytes;
}

size_t graphemeCut(std::u32string_view text, size_t most) {
    if (text.size() <= most) return text.size();
    utf8proc_int32_t state = 0;
    size_t lastBoundary = 0;
    // The loop can read the character at index most, because shorter texts have already returned.
    for (size_t i = 1; i <= most; ++i) {
        if (utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(text[i - 1]),
                                             static_cast<utf8proc_int32_t>(text[i]), &state)) {
            lastBoundary = i;
        }
    }
    return lastBoundary > 0 ? lastBoundary : most;
}

}  // namespace engine
