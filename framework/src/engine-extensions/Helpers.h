#pragma once

#include <string>

#include "engine/src/actions/Action.h"
#include "engine/src/core/Values.h"

// Like `engine::make`, each of these answers an object that lives until the end of the frame unless it is held.

namespace qv {

/// An array of strings, cut as `split` cuts.
engine::Array* qvStringSplit(const std::string& text, char delimiter);
engine::Array* qvStringSplit(const engine::String* text, char delimiter);

/// At most `length` characters; none when `start` lies past the end.
engine::String* qvStringSub(const engine::String* text, size_t start, size_t length);

/// Plays the cached sprite frames that a printf pattern names with 1, 2, 3 and on, up to the first one missing.
engine::Action* loadFrameAnimation(const char* namePattern, float delayPerFrame);

}  // namespace qv
