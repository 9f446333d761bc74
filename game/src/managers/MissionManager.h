#pragma once

#include "framework/src/missions/QVMissionManager.h"

namespace plumeo {

class Mission;
class MissionContext;
class SaveGame;

/// Keeps three missions current, and their states and progress in the save. Every mission in it is a `Mission`.
class MissionManager : public qv::QVMissionManager {
public:
    /// Borrows the context, which outlives the missions.
    explicit MissionManager(MissionContext& context);

    using QVMissionManager::load;
    using QVMissionManager::save;
    /// Builds the missions anew, in their saved states.
    void load(const SaveGame* save);
    /// Writes the current missions and those validated since the load; the records of the others stay.
    void save(SaveGame* save) const;

    /// Also offers the validated mission back to the selector.
    qv::QVMission* validate(qv::QVMission* mission) override;
    void resetMissionsOneGame();
    int countSuccessfulMissions() const;

private:
    static void loadMission(Mission* mission, const SaveGame* save);
    void saveMission(Mission* mission, SaveGame* save) const;
};

}  // namespace plumeo
