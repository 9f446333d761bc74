/*
 * Fills in the mission's texts and reads its progress and stars through its first objective and
 * its star reward.
 */
#include "game/src/data/missions/Mission.h"

#include "framework/src/utils/Strings.h"
#include "game/src/data/missions/MissionObjective.h"
#include "game/src/data/missions/MissionRewarder.h"

namespace plumeo {

Mission::Mission(int id, int state, std::string description, int price, std::string title)
    : QVMission(id, state), m_price(price), m_description(std::move(description)), m_title(std::move(title)) {}

bool Mission::isOneGame() const {
    // The unchecked cast relies on the objective being a MissionObjective, which is what
    // MissionCSVParser adds.
    return static_cast<const MissionObjective*>(getObjective())->isOneGameMissionObjectif();
}

float Mission::getProgressAsDone() const {
    // With a target of 100, a mission complete at 130 gives 130, and one skipped at 40 gives 100.
    return getObjective()->isComplete() ? getProgress() : getObjective()->getObjective();
}

std::string Mission::getDescriptionHUD() const {
    return qv::replace(m_description, "%d", std::to_string(getObjective()->getProgressNeed()));
}

std::string Mission::getDescriptionEnd() const {
    // The target is a float; "%.0f" prints 500 rather than 500.000000.
    return qv::replace(m_description, "%d", qv::createWithFormat("%.0f", getObjective()->getObjective()));
}

MissionReward* Mission::getStars() const {
    return dynamic_cast<MissionReward*>(getReward(MissionRewarder::REWARD_TYPE_STAR));
}

void Mission::removeReward(int stars) {
    // Without a star reward this does nothing; otherwise repeated calls add up and lower
    // getRealReward.
    if (MissionReward* reward = getStars()) reward->remove(stars);
}

}  // namespace plumeo
