#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/src/missions/QVMissionData.h"
#include "framework/src/missions/QVMissionRewarder.h"
#include "framework/src/missions/QVMissionSelector.h"

namespace qv {

/// Keeps a fixed number of missions current, and replaces each one as it is validated.
class QVMissionManager {
public:
    /// Without a selector, no mission ever becomes current.
    QVMissionManager(std::unique_ptr<QVMissionData> data, std::unique_ptr<QVMissionSelector> selector,
                     std::unique_ptr<QVMissionRewarder> rewarder);
    virtual ~QVMissionManager() = default;

    /// Replaces every mission by a new one from the data source; `sort` comes next. A former mission lives on while
    /// someone holds it, but it is no longer current and can no longer be validated.
    virtual void load();
    virtual void save();
    /// Pays a done, current mission and answers the one that takes its place, if any. Ignores any other mission.
    virtual QVMission* validate(QVMission* mission);

    /// Sorts the missions by their state, then tops the current ones up.
    void sort();
    /// Updates the current missions' objectives of that type, complete or not.
    void updateObjectives(std::string_view type);
    /// Updates the current missions' incomplete objectives.
    void updateAllObjectives();
    void checkMissions();

    bool hasSuccessfulMissions() const;
    bool isCurrent(QVMission* mission) const { return m_currentMissions.contains(mission); }
    const QVImmutableBag<QVMission*>& getCurrentMissions() const { return m_currentMissions; }
    const QVImmutableBag<QVMission*>& getAllMissions() const { return m_allMissions; }
    int getNbMissionDone() const { return m_nbMissionDone; }

protected:
    std::unique_ptr<QVMissionData> m_data;
    std::unique_ptr<QVMissionRewarder> m_rewarder;
    std::unique_ptr<QVMissionSelector> m_selector;
    QVBag<QVMission*> m_allMissions;
    QVBag<QVMission*> m_currentMissions;
    QVBag<QVMission*> m_doneMissions;  ///< Validated since the last load, in that order.
    int m_nbMissionDone = 0;

private:
    std::vector<engine::Ref<QVMission>> m_held;  ///< Keeps the missions of every bag alive.
};

}  // namespace qv
