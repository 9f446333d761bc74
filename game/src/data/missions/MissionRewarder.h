#pragma once

#include "framework/src/missions/QVMissionRewarder.h"
#include "game/src/data/missions/MissionContext.h"

namespace plumeo {

/// Pays one point of experience for each star that has not been handed out yet.
class MissionRewarder : public qv::QVMissionRewarder {
public:
    static constexpr const char* REWARD_TYPE_STAR = "star";
    static constexpr const char* REWARD_TYPE_VIRTUAL_CREDIT = "virtualCredit";
    static constexpr const char* REWARD_TYPE_REAL_CREDIT = "realCredit";

    explicit MissionRewarder(MissionContext& player) : m_player(player) {}

    void giveRewards(const qv::QVImmutableBag<qv::QVMissionReward*>& rewards) override;

private:
    MissionContext& m_player;
};

}  // namespace plumeo
