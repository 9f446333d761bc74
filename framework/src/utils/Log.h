#pragma once

namespace qv {

/// Writes one debug line, formatted as printf does and cut at 16384 characters.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// States a precondition: when it does not hold, logs `message` and stops the process, in every kind of build.
void require(bool condition, const char* message);

}  // namespace qv
