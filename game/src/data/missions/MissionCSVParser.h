#pragma once

#include "framework/src/missions/QVMissionData.h"
#include "game/src/data/Table.h"
#include "game/src/data/missions/MissionContext.h"

namespace plumeo {

class Mission;

/// Reads config/missions.csv, whose rows are "id;mission type;comparator;target;one game;stars".
class MissionCSVParser : public qv::QVMissionData {
public:
    /// Its objectives read the run's figures from `run`, which outlives them.
    explicit MissionCSVParser(const MissionContext& run) : m_run(run) {}

    /// The first malformed row ends the table.
    qv::QVBag<qv::QVMission*> getMissions() override;
    /// Null for a malformed row.
    Mission* getMission(int row) const;
    /// The table is never written; progress goes into the save document.
    void save(const qv::QVImmutableBag<qv::QVMission*>&, const qv::QVImmutableBag<qv::QVMission*>&) override {}
    int getNumberOfMissionsNeeded() override { return 3; }

private:
    const MissionContext& m_run;
    Table m_table{"config/missions.csv"};
};

}  // namespace plumeo
