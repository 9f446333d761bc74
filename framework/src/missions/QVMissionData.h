#pragma once

#include "framework/src/missions/QVMission.h"

namespace qv {

/// Where a game's missions come from.
class QVMissionData {
public:
    virtual ~QVMissionData() = default;

    /// Every mission of the game, newly made with `engine::make`.
    virtual QVBag<QVMission*> getMissions() = 0;
    virtual void save(const QVImmutableBag<QVMission*>& current, const QVImmutableBag<QVMission*>& done) = 0;
    /// How many missions are current at a time.
    virtual int getNumberOfMissionsNeeded() = 0;
};

}  // namespace qv
