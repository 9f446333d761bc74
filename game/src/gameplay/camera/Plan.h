#pragma once

#include <algorithm>

#include "engine/src/scene/Node.h"

namespace plumeo {

/// A parallax plane: a node that moves against the camera, the less the deeper it lies. It never rises above where
/// it starts, so the view never goes under the ground.
class Plan {
public:
    Plan(engine::Node* node, float depth) : Plan(node, depth, {}) {}
    virtual ~Plan() = default;

    /// Answers a move of the camera.
    virtual void move(float dx, float dy) {
        const engine::Point position = getPosition() - engine::Point{dx, dy} / m_depth;
        m_node->setPosition({position.x, std::min(position.y, m_start.y)});
    }
    void reset() { m_node->setPosition(m_start); }

    const engine::Node* getNode() const { return m_node; }
    engine::Point getPosition() const { return m_node->getPosition(); }
    void setIsForeground() { m_depth = 1; }

protected:
    Plan(engine::Node* node, float depth, engine::Point start) : m_node(node), m_depth(depth), m_start(start) {}

private:
    engine::Ref<engine::Node> m_node;
    float m_depth;
    engine::Point m_start;
};

/// A plane that moves only up and down, and starts where its node stands.
class FixedPlanX : public Plan {
public:
    FixedPlanX(engine::Node* node, float depth) : Plan(node, depth, node->getPosition()) {}

    void move(float /*dx*/, float dy) override { Plan::move(0, dy); }
};

}  // namespace plumeo
