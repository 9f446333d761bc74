/*
 * Offers one builder for each of the bird's sheets. A call returns a new sheet that the caller
 * owns, and `target` is used during the build but not kept afterwards.
 */
#pragma once

#include <memory>

#include "game/src/gameplay/animation/AnimationSheet.h"
#include "game/src/gameplay/animation/FrameSource.h"

namespace plumeo {

class IPlumeoAnimate;

/// Builds the bird's sheets, and tells `target` where the item containers sit in their frames.
class PlumeoAnimationFactory : public FrameSource {
public:
    using Sheet = std::unique_ptr<AnimationSheet>;

    static Sheet createPlumeoEatingAnimation(IPlumeoAnimate* target);
    static Sheet createPlumeoIdleAnimation(IPlumeoAnimate* target);
    // Reports no anchors, so the items stay where the picture before had them.
    static Sheet createPlumeoNakedAnimation(IPlumeoAnimate* target);
    static Sheet createPlumeoLaunchAnimation(IPlumeoAnimate* target);
    static Sheet createPlumeoHitAnimation(IPlumeoAnimate* target);
    static Sheet createPlumeoFlyAnimation(IPlumeoAnimate* target);
    static Sheet createPlumeoSlideAnimation(IPlumeoAnimate* target);
    static Sheet createPlumeoBounceAnimation(IPlumeoAnimate* target);
    static Sheet createPlumeoSewerAnimation(IPlumeoAnimate* target);
    static Sheet createPlumeoTrashAnimation(IPlumeoAnimate* target);
};

}  // namespace plumeo
