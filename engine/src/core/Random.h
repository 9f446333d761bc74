#pragma once

namespace engine {

/// The game's one stream of chance: `lrand48`, so that a seed replays a run.
void seedRandom(long seed);
/// From 0 to 2^31 - 1.
int randomInt();
/// From 0 to `bound` - 1; 0 when there is nothing to choose from.
int randomBelow(int bound);
/// From 0 to 1.
float randomUnit();

}  // namespace engine
