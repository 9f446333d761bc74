#include "game/src/data/missions/MissionObjective.h"

#include "game/src/data/missions/MissionType.h"
#include "game/src/managers/GameManager.h"

namespace plumeo {

void MissionObjective::update() {
    const GameManager* game = GameManager::getInstance();
    const std::string& type = getType();
    if (type == MissionType::DISTANCE || type == MissionType::DISTANCE_EXACT) {
        setProgress(static_cast<float>(game->getScore()));
    } else if (type == MissionType::DISTANCE_CUMULATED) {
        addProgress(static_cast<float>(game->getScore()));
    } else if (type == MissionType::GETCREDITSPLAYING) {
        addProgress(static_cast<float>(game->getMoneyEarned()));
    } else if (type == MissionType::HEIGHT) {
        setProgressIfBetter(static_cast<float>(game->getHeight()));
    } else if (type == MissionType::SPEED) {
        setProgressIfBetter(static_cast<float>(game->getSpeed()));
    } else if (type != MissionType::DISPLAYSHOP || getProgress() < getObjective()) {
        addProgress(1);
    }
}

}  // namespace plumeo
