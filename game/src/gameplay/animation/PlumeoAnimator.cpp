/*
 * Chooses which of the bird's sheets is playing and passes the time on to it. `updateAnimation`
 * either switches at once or stores the wish in `m_pending`. When a sheet ends, the target is
 * called first and may start another, and a pending wish is applied after that.
 */
#include "game/src/gameplay/animation/PlumeoAnimator.h"

#include "game/src/gameplay/animation/PlumeoAnimationFactory.h"

namespace plumeo {

PlumeoAnimator::PlumeoAnimator(IPlumeoAnimate* target) : m_target(target) {
    addAnimations();
}

void PlumeoAnimator::addAnimations() {
    using Factory = PlumeoAnimationFactory;
    m_sheets[ANIM_EATING] = Factory::createPlumeoEatingAnimation(m_target);
    m_sheets[ANIM_IDLE] = Factory::createPlumeoIdleAnimation(m_target);
    m_sheets[ANIM_NAKED] = Factory::createPlumeoNakedAnimation(m_target);
    m_sheets[ANIM_LAUNCH] = Factory::createPlumeoLaunchAnimation(m_target);
    m_sheets[ANIM_HIT] = Factory::createPlumeoHitAnimation(m_target);
    m_sheets[ANIM_FLY] = Factory::createPlumeoFlyAnimation(m_target);
    m_sheets[ANIM_SLIDE] = Factory::createPlumeoSlideAnimation(m_target);
    m_sheets[ANIM_BOUNCE] = Factory::createPlumeoBounceAnimation(m_target);
    m_sheets[ANIM_SEWER] = Factory::createPlumeoSewerAnimation(m_target);
    m_sheets[ANIM_TRASH] = Factory::createPlumeoTrashAnimation(m_target);
    // The sheets hold a plain pointer to this animator, so it must stay at its address for as long
    // as they play.
    for (const auto& [animation, sheet] : m_sheets) sheet->addCallback(this);
}

void PlumeoAnimator::initAnimation(PlumeoAnimation animation, int loops, bool pingPong) {
    // The current sheet is not stopped before a restart, so that its own `initAnimation` still
    // finds it running and clears its unspent time.
    if (animation != m_current) m_sheets.at(m_current)->stopAnimation();
    m_current = animation;
    m_sheets.at(animation)->initAnimation(loops, pingPong);
}

void PlumeoAnimator::updateAnimation(PlumeoAnimation wanted, float seconds) {
    AnimationSheet& sheet = *m_sheets.at(m_current);
    if (wanted != m_current) {
        if (sheet.canBeStoppedBeforeEnd()) {
            sheet.stopAnimation();
            switchToAnimation(wanted);
        } else {
            m_pending = wanted;
        }
    }
    // `sheet` is still the one that was current when the call began. After a switch it is stopped
    // and ignores the time, so the new sheet gets its first time at the next call.
    sheet.updateAnimation(seconds);
    // If the callback has restarted this sheet, the wish goes on waiting. If it has started
    // another one, the wish takes over from that.
    if (!sheet.isRunning() && m_pending) {
        switchToAnimation(*m_pending);
        m_pending.reset();
    }
}

void PlumeoAnimator::switchToAnimation(PlumeoAnimation animation) {
    m_current = animation;
    AnimationSheet& sheet = *m_sheets.at(animation);
    if (!sheet.isRunning()) sheet.initAnimation(1, false);
}

void PlumeoAnimator::reset() {
    for (const auto& [animation, sheet] : m_sheets) sheet->stopAnimation();
    m_current = ANIM_IDLE;
    m_pending.reset();
}

engine::SpriteFrame* PlumeoAnimator::getAnimationFrame() const {
    return m_sheets.at(m_current)->getCurrentFrame();
}

void PlumeoAnimator::animationFinished() {
    // `m_current` still names the sheet that has ended, because time is spent on the current sheet
    // alone.
    m_target->switchAnimationsBasedOnLastOne(m_current);
}

}  // namespace plumeo
