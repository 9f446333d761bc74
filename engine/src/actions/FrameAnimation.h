#pragma once

#include <vector>

#include "engine/src/core/Ref.h"

namespace engine {

class SpriteFrame;

/// Sprite frames shown one after another; `animate` plays them.
class FrameAnimation : public Object {
public:
    explicit FrameAnimation(float delayPerFrame = 0) : m_delayPerFrame(delayPerFrame) {}

    /// A null frame is ignored.
    void addFrame(SpriteFrame* frame);
    const std::vector<Ref<SpriteFrame>>& getFrames() const { return m_frames; }

    /// Seconds.
    float getDelayPerFrame() const { return m_delayPerFrame; }
    unsigned getLoops() const { return m_loops; }
    void setLoops(unsigned loops) { m_loops = loops; }
    /// Whether the sprite goes back, at the end, to the frame that it showed before.
    bool getRestoresOriginalFrame() const { return m_restoresOriginalFrame; }
    void setRestoresOriginalFrame(bool restores) { m_restoresOriginalFrame = restores; }

private:
    std::vector<Ref<SpriteFrame>> m_frames;
    float m_delayPerFrame;
    unsigned m_loops = 1;
    bool m_restoresOriginalFrame = false;
};

}  // namespace engine
