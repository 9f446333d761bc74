/*
 * Draws all its numbers from the C library's `lrand48` stream.
 */
#include "engine/src/core/Random.h"

#include <cstdlib>
#include <limits>

namespace engine {

void seedRandom(long seed) {
    srand48(seed);
}

int randomInt() {
    return static_cast<int>(lrand48());
}

int randomBelow(int bound) {
    // A bound of 0 or less draws nothing, so the stream does not advance.
    return bound > 0 ? randomInt() % bound : 0;
}

float randomUnit() {
    return static_cast<float>(randomInt() / static_cast<double>(std::numeric_limits<int>::max()));
}

}  // namespace engine
