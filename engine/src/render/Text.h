#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class TextAlignment { Left, Center, Right };

/// Each malformed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// How far from the left a line starts when `slack` is the width that it leaves unused.
constexpr float alignedOffset(TextAlignment alignment, float slack) {
    return alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? slack / 2 : slack;
}

}  // namespace engine
