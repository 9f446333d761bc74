/*
 * Keeps the queue of available missions free of duplicates and removes each one as it is picked.
 */
#include "framework/src/missions/QVMissionSelector.h"

namespace qv {

void QVMissionSelector::addMissionAvailable(QVMission* mission) {
    // Leaving before the reset spares the progress of a mission that is already queued.
    if (m_available.contains(mission)) return;
    mission->reset();
    m_available.add(mission);
}

QVMission* QVMissionSelector::selectMission(const QVImmutableBag<QVMission*>& current) {
    QVMission* mission = getNextAvailableMission(current, m_available);
    if (!mission) return nullptr;
    m_available.removeWithRepositionning(mission);
    mission->select();
    return mission;
}

}  // namespace qv
