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
    m_loopsLeft = loops;
    m_step = 0;
}

void AnimationSheet::updateAnimation(float seconds) {
    if (!m_isRunning || m_frameDuration <= 0) return;
    m_unspentTime += seconds;
    while (m_unspentTime >= m_frameDuration) {
        m_unspentTime -= m_frameDuration;
        if (m_isRunning) advance();
    }
}

engine::SpriteFrame* AnimationSheet::getCurrentFrame() const {
    const int last = static_cast<int>(m_frames.size()) - 1;
    if (last < 0) return nullptr;
    return m_frames[m_step <= last ? m_step : 2 * last - m_step];
}

int AnimationSheet::getLoopLength() const {
    const int count = static_cast<int>(m_frames.size());
    return m_isPingPong ? 2 * count - 1 : count;
}

void AnimationSheet::advance() {
    if (m_step + 1 < getLoopLength()) {
        ++m_step;
    } else if (--m_loopsLeft != 0) {
        m_step = 0;
    } else {
        stopAnimation();
        if (m_callback) m_callback->animationFinished();
    }
}

}  // namespace plumeo
