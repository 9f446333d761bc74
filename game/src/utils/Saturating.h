#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace plumeo {

/// The sum, held to the range of an int. For counts that a save file or a server may have set to anything.
constexpr int saturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace plumeo
