#pragma once

#include <vector>

#include "engine/src/core/Ref.h"

namespace engine {
class SpriteFrame;
}

namespace plumeo {

class IAnimationCallbacker {
public:
    virtual ~IAnimationCallbacker() = default;

    /// A sheet has played its loops. It may be started again from here.
    virtual void animationFinished() = 0;
};

/// Frames played by the owner's clock, so that the owner always knows which one is showing.
class AnimationSheet {
public:
    explicit AnimationSheet(bool canBeStoppedBeforeEnd) : m_canBeStoppedBeforeEnd(canBeStoppedBeforeEnd) {}

    void addFrame(engine::SpriteFrame* frame);
    /// Replaces any earlier one.
    void addCallback(IAnimationCallbacker* callback) { m_callback = callback; }
    void setFrameRate(int framesPerSecond) { m_frameDuration = calculateFrameRate(framesPerSecond); }
    /// The seconds that one frame lasts.
    static float calculateFrameRate(int framesPerSecond) { return 1.f / framesPerSecond; }

    /// Starts from the first frame. A ping-pong loop goes to the last frame and back.
    void initAnimation(int loops, bool pingPong);
    void updateAnimation(float seconds);
    /// The current frame stays.
    void stopAnimation() { m_isRunning = false; }
    /// Changes the step by one, towards the end that the sheet is heading for.
    void increaseIncrementalValue();

    engine::SpriteFrame* getCurrentFrame() const;
    bool isRunning() const { return m_isRunning; }
    bool canBeStoppedBeforeEnd() const { return m_canBeStoppedBeforeEnd; }

private:
    int getFrameCount() const { return static_cast<int>(m_frames.size()); }
    void setHeading(bool isForward);
    void beginLoop();
    void advance();

    IAnimationCallbacker* m_callback = nullptr;
    std::vector<engine::Ref<engine::SpriteFrame>> m_frames;
    int m_index = 0;
    int m_step = 0;  ///< added to the index at each change of frame
    int m_loopsLeft = 0;
    float m_frameDuration = 0;  ///< seconds
    float m_unspentTime = 0;    ///< seconds
    bool m_isPingPong = false;
    bool m_isForward = false;
    bool m_isRunning = false;
    const bool m_canBeStoppedBeforeEnd;
};

}  // namespace plumeo
