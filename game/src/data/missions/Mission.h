#pragma once

#include <string>

#include "framework/src/missions/QVMission.h"
#include "game/src/data/missions/MissionReward.h"

namespace plumeo {

/// A mission of the game: one objective, one reward in stars, its texts and the price of skipping it.
class Mission : public qv::QVMission {
public:
    /// The texts are translated already; the description may hold a "%d". An objective must be added before use.
    Mission(int id, int state, std::string description, int price, std::string title);

    /// Diamonds.
    int getPrice() const { return m_price; }
    const std::string& getTitle() const { return m_title; }
    /// Always false: a skipped mission is simply done.
    bool hasBeenSkipped() const { return false; }
    /// The `MissionType` that the objective follows.
    const std::string& getType() const { return getObjective()->getType(); }
    float getProgress() const { return getObjective()->getProgress(); }
    void setProgress(float progress) { getObjective()->setProgress(progress); }
    /// The progress, or for a mission skipped short of its target, the target itself.
    float getProgressAsDone() const;

    /// Whether the target must be reached within a single run.
    bool isOneGame() const;

    /// Tells what is left to do.
    std::string getDescriptionHUD() const;
    /// Tells the whole goal.
    std::string getDescriptionEnd() const;

    /// The reward of type "star", or null.
    MissionReward* getStars() const;
    /// Notes that this many stars have been paid already.
    void removeReward(int stars);

private:
    qv::QVMissionObjective* getObjective() const { return getObjectives().get(0); }

    int m_price;
    std::string m_description;
    std::string m_title;
};

}  // namespace plumeo
