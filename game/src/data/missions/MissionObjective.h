#pragma once

#include "framework/src/missions/QVMissionObjective.h"
#include "game/src/data/missions/MissionContext.h"

namespace plumeo {

/// An objective that knows how each `MissionType` moves its progress.
class MissionObjective : public qv::QVMissionObjective {
public:
    /// With `oneGame` 1, the target must be reached within a single run.
    MissionObjective(const MissionContext& run, float objective, qv::QVComparatorType comparatorType, std::string type,
                     int oneGame)
        : QVMissionObjective(objective, comparatorType, std::move(type)), m_run(run), m_isOneGame(oneGame == 1) {}

    void update() override;
    /// Restores a saved progress.
    void initProgress(float progress) { setProgress(progress); }
    bool isOneGameMissionObjectif() const { return m_isOneGame; }

private:
    const MissionContext& m_run;
    bool m_isOneGame;
};

}  // namespace plumeo
