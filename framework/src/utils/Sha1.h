#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

/// The SHA-1 digest (FIPS 180-1) as its five words, h0 first.
std::array<uint32_t, 5> sha1(std::string_view bytes);

/// The same digest as 40 lower-case hexadecimal digits.
std::string sha1Hex(std::string_view bytes);

}  // namespace qv
