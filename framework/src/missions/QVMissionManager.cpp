/*
 * Moves missions between three bags: all, current and done. load fills the first from the data
 * source, sort then shares the missions out by state and asks the selector for more until enough
 * are current, and validate swaps a successful one for the next. The bags hold plain pointers,
 * while m_held owns the references, so a mission stays in a bag only as long as m_held has it.
 */
#include "framework/src/missions/QVMissionManager.h"

#include <algorithm>
#include <utility>

namespace qv {

QVMissionManager::QVMissionManager(std::unique_ptr<QVMissionData> data, std::unique_ptr<QVMissionSelector> selector,
                                   std::unique_ptr<QVMissionRewarder> rewarder)
    : m_data(std::move(data)), m_rewarder(std::move(rewarder)), m_selector(std::move(selector)) {}

void QVMissionManager::load() {
    m_currentMissions.clear();
    m_doneMissions.clear();
    if (m_selector) m_selector->clear();

    m_allMissions = m_data->getMissions();
    // Assigned last, since this may free the former missions, and by now no bag points at them any
    // more.
    m_held = std::vector<engine::Ref<QVMission>>(m_allMissions.begin(), m_allMissions.end());
}

void QVMissionManager::save() {
    m_data->save(m_currentMissions, m_doneMissions);
}

QVMission* QVMissionManager::validate(QVMission* mission) {
    // The bag is searched first, so a null or former mission is turned away before anything is
    // read from it.
    if (!isCurrent(mission) || !mission->isSuccessful()) return nullptr;

    m_rewarder->giveRewards(mission->getRewards());
    m_currentMissions.removeWithRepositionning(mission);
    m_doneMissions.add(mission);

    QVMission* replacement = m_selector->selectMission(m_currentMissions);
    if (!replacement) return nullptr;
    replacement->reset();
    replacement->select();
    ++m_nbMissionDone;
    m_currentMissions.add(replacement);
    return replacement;
}

void QVMissionManager::sort() {
    if (!m_selector) return;
    m_currentMissions.clear();
    m_selector->clear();
    m_nbMissionDone = 0;

    // Any state other than current or to do counts as done.
    for (QVMission* mission : m_allMissions) {
        if (mission->getState() == QVMission::MISSION_CURRENT) {
            m_currentMissions.add(mission);
        } else if (mission->getState() == QVMission::MISSION_TODO) {
            m_selector->addMissionAvailable(mission);
        } else {
            ++m_nbMissionDone;
        }
    }
    // With 3 needed and 1 already current, this picks 2. A surplus is left alone, and the break
    // ends the loop when the selector runs out before the number is reached.
    while (m_currentMissions.size() < m_data->getNumberOfMissionsNeeded()) {
        QVMission* mission = m_selector->selectMission(m_currentMissions);
        if (!mission) break;
        m_currentMissions.add(mission);
    }
}

void QVMissionManager::updateObjectives(std::string_view type) {
    for (QVMission* mission : m_currentMissions) {
        for (QVMissionObjective* objective : mission->getObjectives()) {
            if (objective->getType() == type) objective->update();
        }
    }
}

void QVMissionManager::updateAllObjectives() {
    for (QVMission* mission : m_currentMissions) {
        for (QVMissionObjective* objective : mission->getObjectives()) {
            if (!objective->isComplete()) objective->update();
        }
    }
}

void QVMissionManager::checkMissions() {
    for (QVMission* mission : m_currentMissions) mission->check();
}

bool QVMissionManager::hasSuccessfulMissions() const {
    return std::ranges::any_of(m_currentMissions, &QVMission::isSuccessful);
}

}  // namespace qv
