#pragma once

#include "engine/src/core/Geometry.h"
#include "game/src/gameplay/RunContext.h"

namespace plumeo {

/// Turns a drag into the shot. The longer and the quicker the drag, up and to the right, the stronger the shot.
class LauncherManager {
public:
    /// Borrows both; they outlive the launcher.
    LauncherManager(RunControl& run, Equipment& equipment) : m_run(&run), m_equipment(&equipment) {}

    /// From an accepted shot until `reset`.
    bool isLaunched() const { return m_isLaunched; }
    void reset() { *this = LauncherManager(*m_run, *m_equipment); }

    /// In view points.
    void setStartPoint(engine::Point point);
    /// Also shoots.
    void setEndPoint(engine::Point point);
    /// Does nothing a second time in a run, or for a shot that would not go up and to the right.
    void launchPlumeo();

    /// Points a second; negative for a drag that is too short or too slow.
    float calculatePowerOfShoot() const;
    /// Radians.
    float calculateAngleOfShoot() const;

private:
    RunControl* m_run;
    Equipment* m_equipment;
    bool m_isLaunched = false;
    engine::Point m_start;
    engine::Point m_end;
    /// Monotonic seconds.
    double m_startTime = 0;
    double m_endTime = 0;
};

}  // namespace plumeo
