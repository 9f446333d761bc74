#pragma once

#include <optional>

#include "game/src/utils/Timer.h"

namespace engine {
class Label;
}

namespace plumeo {

/// Counts down to the next change of tournament, on Tuesday at 00:00 local time. It borrows its labels.
class WeekTournament {
public:
    WeekTournament() { restart(); }

    void assignTitle(engine::Label* label);
    void assignDays(engine::Label* name, engine::Label* value);
    void assignHours(engine::Label* name, engine::Label* value);
    void assignMin(engine::Label* name, engine::Label* value);
    void assignSecs(engine::Label* name, engine::Label* value);

    /// Shows the time left by the wall clock. The labels must have been assigned.
    void update(float dt);
    /// Whole seconds, a week at most. Every day counts 24 hours.
    static float getTimeToNextTournament();

private:
    void restart();

    engine::Label* m_days = nullptr;
    engine::Label* m_hours = nullptr;
    engine::Label* m_minutes = nullptr;
    engine::Label* m_seconds = nullptr;
    std::optional<Timer> m_timer;
};

}  // namespace plumeo
