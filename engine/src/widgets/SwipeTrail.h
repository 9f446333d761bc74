#pragma once

#include <deque>

#include "engine/src/scene/Node.h"

namespace engine {

class Texture;

/// A ribbon in the node's colour that follows a finger and tapers away behind it.
class SwipeTrail : public Node {
public:
    /// Every trail is textured with "data/streak.png", whatever `imagePath` says.
    SwipeTrail(const std::string& imagePath, float strokeWidth, std::size_t maxPoints);

    /// Seconds between the losses of the oldest point.
    void setDrainInterval(float seconds) { m_drainInterval = seconds; }
    void push(Point point);
    void removeWhenDrained() { m_removesWhenDrained = true; }

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(const DrawState& state) override;

private:
    Ref<Texture> m_texture;
    float m_strokeWidth;
    std::size_t m_maxPoints;
    /// Oldest first.
    std::deque<Point> m_points;
    float m_drainInterval = 1.f / 60;
    float m_sinceDrain = 0;
    bool m_removesWhenDrained = false;
};

}  // namespace engine
