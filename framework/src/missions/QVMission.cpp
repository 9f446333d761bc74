/*
 * Fills a mission's two bags and moves its state. The bags hold bare pointers, so `addOnce` also
 * puts each new element in `m_held`, which keeps it alive.
 */
#include "framework/src/missions/QVMission.h"

#include <algorithm>

namespace qv {

template <class T>
void QVMission::addOnce(QVBag<T*>& bag, T* element) {
    if (!element || bag.contains(element)) return;
    bag.add(element);
    m_held.emplace_back(element);
}

void QVMission::addObjective(QVMissionObjective* objective) {
    addOnce(m_objectives, objective);
}

void QVMission::addReward(QVMissionReward* reward) {
    addOnce(m_rewards, reward);
}

void QVMission::check() {
    // With no objectives this holds at once, and the mission is done. An incomplete objective
    // leaves the state alone, so a done mission stays done.
    if (std::ranges::all_of(m_objectives, &QVMissionObjective::isComplete)) m_state = MISSION_DONE;
}

void QVMission::reset() {
    m_state = MISSION_TODO;
    for (QVMissionObjective* objective : m_objectives) objective->reset();
    for (QVMissionReward* reward : m_rewards) reward->reset();
}

QVMissionReward* QVMission::getReward(std::string_view type) const {
    const auto found = std::ranges::find(m_rewards, type, &QVMissionReward::getType);
    return found == m_rewards.end() ? nullptr : *found;
}

}  // namespace qv
