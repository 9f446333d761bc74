#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace plumeo {

// Arithmetic that stops at the ends of an int's range, for numbers that a file or a server may have set to anything.

constexpr int saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int saturatingAdd(int a, int b) {
    return saturate(std::int64_t{a} + b);
}

/// The number that the text starts with; 0 when there is none.
inline int leadingInt(const std::string& text) {
    return saturate(std::strtoll(text.c_str(), nullptr, 10));
}

}  // namespace plumeo
