/*
 * Pays each reward in a call of its own; the unchecked cast needs every reward to be a
 * MissionReward.
 */
#include "game/src/data/missions/MissionRewarder.h"

#include "game/src/data/missions/MissionReward.h"

namespace plumeo {

void MissionRewarder::giveRewards(const qv::QVImmutableBag<qv::QVMissionReward*>& rewards) {
    for (const qv::QVMissionReward* reward : rewards) {
        m_player.earnExperience(static_cast<const MissionReward*>(reward)->getRealReward());
    }
}

}  // namespace plumeo
