#pragma once

#include "tools/baker/src/Recipe.h"

namespace baker {

inline constexpr int kSampleRate = 44100;

/// Mono, from -1 to 1.
using Samples = std::vector<double>;

/// Every sound comes out equally loud, loops a little softer, and begins and ends at rest.
Samples synthesise(const Recipe& recipe);
/// A 16-bit WAV file.
std::string toWav(const Samples& samples);

}  // namespace baker
