#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// A grey PNG `side` pixels square whose compressed stream runs on past its pixels: about `trailingBytes` more of it,
/// each of which inflates to a kilobyte of zeros. The stream is whole, its checksum true. A decoder that reads it to
/// its end pays a thousand times its bytes.
std::string makeRunOnPng(int side, std::size_t trailingBytes);

}  // namespace engine
