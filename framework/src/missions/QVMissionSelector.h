#pragma once

#include "framework/src/missions/QVMission.h"

namespace qv {

/// Keeps the missions still to do, in the order they were offered, and picks the next one by the game's rule.
class QVMissionSelector {
public:
    virtual ~QVMissionSelector() = default;

    /// One of `available`, or null when none will do.
    virtual QVMission* getNextAvailableMission(const QVImmutableBag<QVMission*>& current,
                                               const QVImmutableBag<QVMission*>& available) = 0;

    /// Resets the mission and appends it, unless it is available already.
    void addMissionAvailable(QVMission* mission);
    /// Takes the next mission out of the available ones and makes it current. Null when there is none.
    QVMission* selectMission(const QVImmutableBag<QVMission*>& current);
    void clear() { m_available.clear(); }

protected:
    QVBag<QVMission*> m_available;
};

}  // namespace qv
