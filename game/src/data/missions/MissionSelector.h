#pragma once

#include "framework/src/missions/QVMissionSelector.h"

namespace plumeo {

/// Takes the missions in order, but never two at a time on the same statistic.
class MissionSelector : public qv::QVMissionSelector {
public:
    /// Validated missions come back only while fewer than this many are available.
    static constexpr int kRecoveryPoolSize = 15;

    qv::QVMission* getNextAvailableMission(const qv::QVImmutableBag<qv::QVMission*>& current,
                                           const qv::QVImmutableBag<qv::QVMission*>& available) override;
    static bool missionTypeAlreadyPresent(const qv::QVMission* a, const qv::QVMission* b);
    /// Offers a validated mission again, so that the player never runs out.
    void recoverMission(qv::QVMission* mission);
};

}  // namespace plumeo
