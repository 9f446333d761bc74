#pragma once

#include "engine/src/core/Geometry.h"

namespace engine {
class SpriteFrame;
}

namespace plumeo {

enum PlumeoAnimation : int {
    ANIM_IDLE = 1,
    ANIM_EATING,
    ANIM_FLY,
    ANIM_SLIDE,
    ANIM_BOUNCE,
    ANIM_LAUNCH,
    ANIM_TRASH,
    ANIM_SEWER,
    ANIM_HIT,
    ANIM_NAKED,
};

/// Design pixels.
constexpr float kPlumeoPictureHeight = 536;

/// A bird that plays the bird's sheets.
class IPlumeoAnimate {
public:
    virtual ~IPlumeoAnimate() = default;

    /// Where an item container sits in one frame, in design pixels from the picture's top left, and in degrees.
    /// Called while the sheets are built.
    virtual void addPositionForFrame(engine::SpriteFrame* frame, int itemIndex, engine::Point point,
                                     float rotation) = 0;
    /// `finished` has played all its loops.
    virtual void switchAnimationsBasedOnLastOne(PlumeoAnimation finished) = 0;
};

}  // namespace plumeo
