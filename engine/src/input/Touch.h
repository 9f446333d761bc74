#pragma once

#include "engine/src/core/Geometry.h"

namespace engine {

/// One finger on the view.
struct Touch {
    /// The same from the finger's landing until it lifts.
    int id = 0;
    /// View points from the bottom left.
    Point location;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace engine
