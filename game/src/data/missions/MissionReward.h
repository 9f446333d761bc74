#pragma once

#include "framework/src/missions/QVMissionReward.h"

namespace plumeo {

/// A reward that can be handed out bit by bit.
class MissionReward : public qv::QVMissionReward {
public:
    using QVMissionReward::QVMissionReward;

    /// Notes that this much has been handed out.
    void remove(int amount) { m_removed += amount; }
    int getRemoved() const { return m_removed; }
    /// What is still to be handed out.
    int getRealReward() const { return static_cast<int>(getReward() - static_cast<float>(m_removed)); }
    void reset() override { m_removed = 0; }

private:
    int m_removed = 0;
};

}  // namespace plumeo
