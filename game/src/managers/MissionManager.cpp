#include "game/src/managers/MissionManager.h"

#include "game/src/data/SaveGame.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/data/missions/MissionCSVParser.h"
#include "game/src/data/missions/MissionObjective.h"
#include "game/src/data/missions/MissionRewarder.h"
#include "game/src/data/missions/MissionSelector.h"

namespace plumeo {

MissionManager::MissionManager()
    : QVMissionManager(std::make_unique<MissionCSVParser>(), std::make_unique<MissionSelector>(),
                       std::make_unique<MissionRewarder>()) {}

void MissionManager::load(const SaveGame* save) {
    load();
    int freePlaces = m_data->getNumberOfMissionsNeeded();
    for (qv::QVMission* mission : m_allMissions) {
        loadMission(static_cast<Mission*>(mission), save);
        // Only a damaged save has more current missions than the screens have room for.
        if (mission->getState() == Mission::MISSION_CURRENT && --freePlaces < 0) mission->reset();
    }
    sort();
}

void MissionManager::loadMission(Mission* mission, const SaveGame* save) {
    const auto saved = save->loadMission(mission->getId());
    if (!saved) return;
    if (saved->getState() == Mission::MISSION_CURRENT) {
        mission->select();
        mission->setProgress(saved->getProgress());
    } else if (saved->getState() == Mission::MISSION_DONE) {
        mission->skipMission();
    }
}

void MissionManager::save(SaveGame* save) const {
    for (const auto* missions : {&m_currentMissions, &m_doneMissions}) {
        for (const qv::QVMission* mission : *missions) {
            save->saveMission(mission->getId(), mission->getState(),
                              static_cast<const Mission*>(mission)->getProgress());
        }
    }
}

qv::QVMission* MissionManager::validate(qv::QVMission* mission) {
    if (!isCurrent(mission) || !mission->isSuccessful()) return nullptr;
    qv::QVMission* replacement = QVMissionManager::validate(mission);
    static_cast<MissionSelector&>(*m_selector).recoverMission(mission);
    return replacement;
}

void MissionManager::resetMissionsOneGame() {
    for (const qv::QVMission* mission : m_currentMissions) {
        for (qv::QVMissionObjective* objective : mission->getObjectives()) {
            if (static_cast<MissionObjective*>(objective)->isOneGameMissionObjectif()) objective->reset();
        }
    }
}

}  // namespace plumeo
