/*
 * Restores missions from the save, writes them back, and swaps a validated mission for its
 * replacement. Loading takes two passes around the sort: the first restores states and progress,
 * the second completes the current missions whose stars were already paid, in part or in full.
 * Saving keeps a successful mission that is not yet validated as current, together with the stars
 * removed from its reward, so that the second pass can pick it up.
 */
#include "game/src/managers/MissionManager.h"

#include <algorithm>

#include "game/src/data/SaveGame.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/data/missions/MissionCSVParser.h"
#include "game/src/data/missions/MissionRewarder.h"
#include "game/src/data/missions/MissionSelector.h"

namespace plumeo {

MissionManager::MissionManager(MissionContext& context)
    : QVMissionManager(std::make_unique<MissionCSVParser>(context), std::make_unique<MissionSelector>(),
                       std::make_unique<MissionRewarder>(context)) {}

void MissionManager::load(const SaveGame* save) {
    load();
    // Counts down for current missions only: with three places, the fourth current mission brings
    // it to -1 and is reset.
    int freePlaces = m_data->getNumberOfMissionsNeeded();
    for (qv::QVMission* mission : m_allMissions) {
        loadMission(static_cast<Mission*>(mission), save);
        // Only a damaged save has more current missions than the screens have room for.
        if (mission->getState() == Mission::MISSION_CURRENT && --freePlaces < 0) mission->reset();
    }
    sort();

    // Only now, since sorting takes a successful mission for a validated one.
    for (qv::QVMission* current : m_currentMissions) {
        const auto saved = save->loadMission(current->getId());
        if (!saved || !saved->getStarsPaid()) continue;
        auto* mission = static_cast<Mission*>(current);
        mission->skipMission();
        // Capped at what the mission is worth now: with 3 stars paid and a reward of 2, only 2 are
        // taken off.
        mission->removeReward(std::min(*saved->getStarsPaid(), mission->getStars()->getRealReward()));
    }
}

void MissionManager::loadMission(Mission* mission, const SaveGame* save) {
    const auto saved = save->loadMission(mission->getId());
    // A mission without a record keeps the state in which it was built.
    if (!saved) return;
    if (saved->getState() == Mission::MISSION_CURRENT) {
        mission->select();
        mission->setProgress(saved->getProgress());
    } else if (saved->getState() == Mission::MISSION_DONE) {
        mission->skipMission();
    }
}

void MissionManager::save(SaveGame* save) const {
    // Lives until the method returns, so it spans the writes of both lists.
    const SaveGame::Transaction transaction(save);
    for (const auto* missions : {&m_currentMissions, &m_doneMissions}) {
        for (qv::QVMission* mission : *missions) saveMission(static_cast<Mission*>(mission), save);
    }
}

void MissionManager::saveMission(Mission* mission, SaveGame* save) const {
    if (isCurrent(mission) && mission->isSuccessful()) {
        save->saveMission(mission->getId(), SaveGameInfosMission(Mission::MISSION_CURRENT, mission->getProgressAsDone(),
                                                                 mission->getStars()->getRemoved()));
        // The general write below would store the same mission again without its stars.
        return;
    }
    // No run outlasts the process, so neither does what counts within one.
    const bool startsOver = isCurrent(mission) && mission->isOneGame();
    // A current one-game mission at 40 is stored as 0, while any other keeps its 40.
    save->saveMission(mission->getId(), mission->getState(), startsOver ? 0 : mission->getProgress());
}

qv::QVMission* MissionManager::validate(qv::QVMission* mission) {
    if (!isCurrent(mission) || !mission->isSuccessful()) return nullptr;
    qv::QVMission* replacement = QVMissionManager::validate(mission);
    // The cast holds because the constructor installs a MissionSelector. The offer comes after the
    // base class has returned the replacement, so it cannot make the mission its own replacement.
    static_cast<MissionSelector&>(*m_selector).recoverMission(mission);
    return replacement;
}

void MissionManager::resetMissionsOneGame() {
    for (qv::QVMission* current : m_currentMissions) {
        if (auto* mission = static_cast<Mission*>(current); mission->isOneGame()) mission->setProgress(0);
    }
}

int MissionManager::countSuccessfulMissions() const {
    return static_cast<int>(std::ranges::count_if(m_currentMissions, &qv::QVMission::isSuccessful));
}

}  // namespace plumeo
