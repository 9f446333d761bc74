#pragma once

#include "framework/src/missions/QVMissionReward.h"
#include "framework/src/types/QVBag.h"

namespace qv {

/// Pays the rewards of a validated mission.
class QVMissionRewarder {
public:
    virtual ~QVMissionRewarder() = default;

    virtual void giveRewards(const QVImmutableBag<QVMissionReward*>& rewards) = 0;
};

}  // namespace qv
