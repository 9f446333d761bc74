#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class TextAlignment { Left, Center, Right };

/// Each malformed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
/// How many of the first `most` characters of `text` to keep so that no letter made of several (a letter and its
/// marks, emoji joined into one) is split: up to the last grapheme boundary. A first grapheme longer than `most` is
/// cut at `most`, so that a name is never emptied.
size_t graphemeCut(std::u32string_view text, size_t most);

/// How far from the left a line starts when `slack` is the width that it leaves unused.
constexpr float alignedOffset(TextAlignment alignment, float slack) {
    return alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? slack / 2 : slack;
}

}  // namespace engine
