#pragma once

#include "engine/src/core/Ref.h"

namespace engine {
class Action;
class FrameAnimation;
class Node;
}  // namespace engine

namespace plumeo {

/// A timed frame animation that plays on one node at a time.
class Animation : public engine::Object {
public:
    static constexpr unsigned kForever = -1;

    explicit Animation(engine::FrameAnimation* frames);

    /// A node that is busy with any action is left alone, unless forced.
    void runAnimation(engine::Node* node, bool force = false);
    void stop();
    /// Applies from the next run on.
    void setNumberOfLoops(unsigned loops);
    void refreshAnimation();
    void refreshNeverEndingAnimation();

private:
    engine::Ref<engine::FrameAnimation> m_frames;
    engine::Ref<engine::Action> m_action;
};

}  // namespace plumeo
