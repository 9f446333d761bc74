#pragma once

#include <memory>
#include <vector>

#include "game/src/gameplay/camera/Plan.h"

namespace plumeo {

/// The camera's planes. Each holds its node until it is removed.
class PlanRepositioner {
public:
    /// The foreground has depth 1, whatever `depth` says.
    void addPlan(engine::Node* node, float depth, bool isForeground);
    void addFixedPlanX(engine::Node* node, float depth);
    void removePlan(const engine::Node* node);
    void clear();

    void movePlans(float dx, float dy);
    void reset();
    /// (0, 0) without a foreground.
    engine::Point getForegroundPosition() const;

private:
    std::vector<std::unique_ptr<Plan>> m_plans;
    Plan* m_foreground = nullptr;
};

}  // namespace plumeo
