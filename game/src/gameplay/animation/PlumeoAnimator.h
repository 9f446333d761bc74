#pragma once

#include <map>
#include <memory>
#include <optional>

#include "game/src/gameplay/animation/AnimationSheet.h"
#include "game/src/gameplay/animation/IPlumeoAnimate.h"

namespace plumeo {

/// Plays one of a bird's ten sheets at a time.
class PlumeoAnimator : public IAnimationCallbacker {
public:
    /// Reports the item anchors to `target` at once, so its positioner must exist by now.
    explicit PlumeoAnimator(IPlumeoAnimate* target);

    /// Starts `animation` from its first frame, whatever is playing.
    void initAnimation(PlumeoAnimation animation, int loops, bool pingPong);
    /// Switches to `wanted` now if the current sheet may be cut short, and otherwise when it ends.
    void updateAnimation(PlumeoAnimation wanted, float seconds);
    /// Makes `animation` current, and starts it for one loop unless it is running.
    void switchToAnimation(PlumeoAnimation animation);
    /// Stops every sheet and forgets any waiting wish, so that one run leaves nothing to the next.
    void reset();
    engine::SpriteFrame* getAnimationFrame() const;

    void animationFinished() override;

private:
    void addAnimations();

    PlumeoAnimation m_current = ANIM_IDLE;
    std::optional<PlumeoAnimation> m_pending;
    std::map<PlumeoAnimation, std::unique_ptr<AnimationSheet>> m_sheets;
    IPlumeoAnimate* m_target;
};

}  // namespace plumeo
