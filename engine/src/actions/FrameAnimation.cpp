/*
 * Collects an animation's frames, holding a reference to each one.
 */
#include "engine/src/actions/FrameAnimation.h"

#include "engine/src/render/SpriteFrame.h"

namespace engine {

void FrameAnimation::addFrame(SpriteFrame* frame) {
    if (frame) m_frames.emplace_back(frame);
}

}  // namespace engine
