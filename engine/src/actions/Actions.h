#pragma once

#include <vector>

#include "engine/src/actions/Action.h"
#include "engine/src/core/Geometry.h"

// Makers of actions. Like `make`, each answers an object that lives until the end of the frame unless it is run or
// held. Durations are in seconds and every change is linear.

namespace engine {

class FrameAnimation;

/// Moves that run on one node at the same time add up, as does a position set meanwhile.
Action* moveTo(float duration, Point position);
Action* moveBy(float duration, Point offset);
Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float scaleX, float scaleY);
/// Takes the shorter way round.
Action* rotateTo(float duration, float degrees);
Action* rotateBy(float duration, float degrees);
Action* fadeTo(float duration, std::uint8_t opacity);
/// From transparent to opaque, whatever the opacity was.
Action* fadeIn(float duration);
/// From opaque to transparent, whatever the opacity was.
Action* fadeOut(float duration);
/// Hidden for the first half of each blink and shown for the second.
Action* blink(float duration, int blinks);
Action* delay(float duration);
/// Plays the frames on a sprite, with the animation's settings as they are when the run begins.
Action* animate(FrameAnimation* animation);

Callback* call(std::function<void()> function);

/// One after another; null entries are skipped.
Action* sequence(const std::vector<Action*>& actions);
/// All at once, until the last has ended.
Action* together(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);

}  // namespace engine
