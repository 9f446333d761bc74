#pragma once

#include <string>
#include <utility>

#include "engine/src/core/Object.h"

namespace qv {

/// An amount of something that a mission pays. What it is worth is up to the game's rewarder.
class QVMissionReward : public engine::Object {
public:
    QVMissionReward(std::string type, float reward) : m_type(std::move(type)), m_reward(reward) {}

    /// Called when the mission starts over.
    virtual void reset() {}

    const std::string& getType() const { return m_type; }
    float getReward() const { return m_reward; }

private:
    std::string m_type;
    float m_reward;
};

}  // namespace qv
