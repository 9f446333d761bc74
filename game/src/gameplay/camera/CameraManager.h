#pragma once

#include "game/src/gameplay/camera/Frame.h"
#include "game/src/gameplay/camera/PlanRepositioner.h"

namespace plumeo {

/// Keeps its target near the middle of the view by moving the planes the other way.
class CameraManager {
public:
    CameraManager();

    /// Borrows a node of the foreground plane.
    void loadTarget(engine::Node* target) { m_target = target; }
    void addPlan(engine::Node* node, float depth, bool isForeground) { m_plans.addPlan(node, depth, isForeground); }
    void addFixedPlanX(engine::Node* node, float depth) { m_plans.addFixedPlanX(node, depth); }
    void removePlan(const engine::Node* node) { m_plans.removePlan(node); }

    void update();
    /// True from when the target passes the middle of the view, either way, until `reset` or `clear`.
    bool hasToFollow();
    /// How far `position` lies outside the band of half-width `offset` around `origin + half`; negative before it.
    static float calculateDistance(float position, float origin, float half, float offset);

    /// Puts every plane back where it started.
    void reset();
    /// Forgets every plane.
    void clear();

private:
    PlanRepositioner m_plans;
    engine::Node* m_target = nullptr;
    Frame m_frame;
    bool m_isFollowing = false;
};

}  // namespace plumeo
