/*
 * Owns the parallax planes and passes each camera move or reset on to all of them. One plane may
 * also be marked as the foreground, whose position tells the camera where it is.
 */
#include "game/src/gameplay/camera/PlanRepositioner.h"

namespace plumeo {

void PlanRepositioner::addPlan(engine::Node* node, float depth, bool isForeground) {
    m_plans.push_back(std::make_unique<Plan>(node, depth));
    if (!isForeground) return;
    // The raw pointer stays good when the vector grows, because only the unique_ptr moves and not
    // the plane it owns.
    m_foreground = m_plans.back().get();
    m_foreground->setIsForeground();
}

void PlanRepositioner::addFixedPlanX(engine::Node* node, float depth) {
    m_plans.push_back(std::make_unique<FixedPlanX>(node, depth));
}

void PlanRepositioner::removePlan(const engine::Node* node) {
    // The mark has to go before the erase, which destroys the plane that it points to.
    if (m_foreground && m_foreground->getNode() == node) m_foreground = nullptr;
    std::erase_if(m_plans, [node](const auto& plan) { return plan->getNode() == node; });
}

void PlanRepositioner::clear() {
    m_foreground = nullptr;
    m_plans.clear();
}

void PlanRepositioner::movePlans(float dx, float dy) {
    for (const auto& plan : m_plans) plan->move(dx, dy);
}

void PlanRepositioner::reset() {
    for (const auto& plan : m_plans) plan->reset();
}

engine::Point PlanRepositioner::getForegroundPosition() const {
    return m_foreground ? m_foreground->getPosition() : engine::Point{};
}

}  // namespace plumeo
