/*
 * Moves the progress by the objective's type: a figure of the run replaces it, is added to it or
 * is offered as a better value, and the remaining types count calls.
 */
#include "game/src/data/missions/MissionObjective.h"

#include "game/src/data/missions/MissionType.h"

namespace plumeo {

void MissionObjective::update() {
    const std::string& type = getType();
    if (type == MissionType::DISTANCE || type == MissionType::DISTANCE_EXACT) {
        setProgress(static_cast<float>(m_run.getScore()));
    } else if (type == MissionType::DISTANCE_CUMULATED) {
        // The whole score is added at each call, so update once per run: runs of 300 and 200
        // metres give 500.
        addProgress(static_cast<float>(m_run.getScore()));
    } else if (type == MissionType::GETCREDITSPLAYING) {
        addProgress(static_cast<float>(m_run.getMoneyEarned()));
    } else if (type == MissionType::HEIGHT) {
        setProgressIfBetter(static_cast<float>(m_run.getHeight()));
    } else if (type == MissionType::SPEED) {
        // DISPLAYSHOP stops counting at its target; the other types left here gain one at every
        // call.
        setProgressIfBetter(static_cast<float>(m_run.getSpeed()));
    } else if (type != MissionType::DISPLAYSHOP || getProgress() < getObjective()) {
        addProgress(1);
    }
}

}  // namespace plumeo
