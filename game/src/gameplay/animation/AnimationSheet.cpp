/*
 * Steps through a list of frames by adding up the owner's time. `initAnimation` starts the first
 * loop, `updateAnimation` spends the time in whole frames, and `advance` moves the index, turns a
 * ping-pong round, begins the next loop or ends the sheet and calls back. A frame rate has to be
 * set first, since a zero duration lets no time through.
 */
#include "game/src/gameplay/animation/AnimationSheet.h"

#include "engine/src/render/SpriteFrame.h"

namespace plumeo {

void AnimationSheet::addFrame(engine::SpriteFrame* frame) {
    m_frames.emplace_back(frame);
}

void AnimationSheet::initAnimation(int loops, bool pingPong) {
    // A sheet that has just ended keeps its spare time, so that restarting it from the callback loses no beat.
    if (m_isRunning) m_unspentTime = 0;
    m_isRunning = true;
    m_isPingPong = pingPong;
    // `advance` counts down and stops on exactly 0, so 1 plays once, whereas 0 passes to -1 and
    // goes on repeating.
    m_loopsLeft = loops;
    beginLoop();
}

void AnimationSheet::updateAnimation(float seconds) {
    if (!m_isRunning || m_frameDuration <= 0) return;
    m_unspentTime += seconds;
    while (m_unspentTime >= m_frameDuration) {
        m_unspentTime -= m_frameDuration;
        // Whole frames are still taken off after the sheet has ended, so less than one is carried
        // over. At 8 frames a second, 0.3 s makes two steps and leaves 0.05 s.
        if (m_isRunning) advance();
    }
}

void AnimationSheet::increaseIncrementalValue() {
    const int target = m_isForward ? getFrameCount() : 0;
    m_step += target > m_index ? 1 : -1;
}

engine::SpriteFrame* AnimationSheet::getCurrentFrame() const {
    return m_frames.empty() ? nullptr : m_frames[m_index].get();
}

void AnimationSheet::setHeading(bool isForward) {
    m_isForward = isForward;
    m_step = 0;
    increaseIncrementalValue();
}

void AnimationSheet::beginLoop() {
    m_index = 0;
    setHeading(/*isForward=*/true);
}

void AnimationSheet::advance() {
    // With 3 frames a ping-pong loop shows 0, 1, 2, 1, 0. The next loop begins on 0 again, so that
    // frame lasts two beats between loops.
    if (m_isPingPong && m_index + m_step >= getFrameCount()) setHeading(/*isForward=*/false);

    const int next = m_index + m_step;
    if (next >= 0 && next < getFrameCount()) {
        m_index = next;
    } else if (--m_loopsLeft != 0) {
        beginLoop();
    } else {
        // Stopping comes before the callback, because the callback may restart the sheet and a
        // later stop would cancel that.
        stopAnimation();
        if (m_callback) m_callback->animationFinished();
    }
}

}  // namespace plumeo
