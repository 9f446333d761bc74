#pragma once

#include <cstddef>

namespace qv {

/// The most characters of a line that the log keeps.
constexpr std::size_t kLongestLogLine = 16384;

/// Writes one debug line, formatted as printf does and cut at `kLongestLogLine` characters.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// States a precondition: when it does not hold, logs `message` and stops the process, in every kind of build.
void require(bool condition, const char* message);

}  // namespace qv
