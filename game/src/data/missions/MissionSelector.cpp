/*
 * Picks the first available mission that shares no objective type with a current one, and refills
 * the available ones from validated missions.
 */
#include "game/src/data/missions/MissionSelector.h"

#include <algorithm>

namespace plumeo {

qv::QVMission* MissionSelector::getNextAvailableMission(const qv::QVImmutableBag<qv::QVMission*>& current,
                                                        const qv::QVImmutableBag<qv::QVMission*>& available) {
    for (qv::QVMission* candidate : available) {
        const auto clashes = [candidate](const qv::QVMission* other) {
            return missionTypeAlreadyPresent(candidate, other);
        };
        if (std::ranges::none_of(current, clashes)) return candidate;
    }
    // Null means that every available mission clashes, or that there is none.
    return nullptr;
}

bool MissionSelector::missionTypeAlreadyPresent(const qv::QVMission* a, const qv::QVMission* b) {
    constexpr auto type = &qv::QVMissionObjective::getType;
    const auto& objectives = a->getObjectives();
    // Compares every pair of objectives by type; a mission without objectives clashes with
    // nothing.
    return std::ranges::find_first_of(objectives, b->getObjectives(), {}, type, type) != objectives.end();
}

void MissionSelector::recoverMission(qv::QVMission* mission) {
    // The size is checked before adding: with 14 available the mission makes 15, with 15 it is
    // dropped.
    if (m_available.size() < kRecoveryPoolSize) addMissionAvailable(mission);
}

}  // namespace plumeo
