#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/src/strategies/activation/SA.h"

namespace plumeo {

class FlightContext;

// The strategies that wait on the condition flags, which the in-run buttons switch. Each borrows the flight that
// keeps the flags; it outlives them.

/// For one query after each press or, with `dontReset`, from one press to the next.
class SAOnCondition : public SA {
public:
    SAOnCondition(FlightContext& flight, std::string condition, bool dontReset)
        : m_flight(flight), m_condition(std::move(condition)), m_dontReset(dontReset) {}

    bool isActive() override;

private:
    FlightContext& m_flight;
    std::string m_condition;
    bool m_dontReset;
};

/// The same for several conditions, of which each query takes the first that is raised.
class SAOnConditionMultiple : public SA {
public:
    SAOnConditionMultiple(FlightContext& flight, std::vector<std::string> conditions, bool dontReset)
        : m_flight(flight), m_conditions(std::move(conditions)), m_dontReset(dontReset) {}

    bool isActive() override;
    void reset() override;
    /// The one that the last query took; empty when there was none.
    const std::string& getCurrentCondition() const { return m_currentCondition; }

private:
    FlightContext& m_flight;
    std::vector<std::string> m_conditions;
    bool m_dontReset;
    std::string m_currentCondition;
};

/// From the first press to the end of the run.
class SAStartConditionAndBeAlwaysActive : public SA {
public:
    SAStartConditionAndBeAlwaysActive(FlightContext& flight, std::string condition)
        : m_flight(flight), m_condition(std::move(condition)) {}

    bool isActive() override;
    void reset() override;

private:
    FlightContext& m_flight;
    std::string m_condition;
    bool m_isLatched = false;
};

/// Always active; presses step it round a ring of states. The state carries over from run to run.
class SASwap : public SA {
public:
    SASwap(FlightContext& flight, std::string backward, std::string forward, int stateCount, int state,
           int cooldownMilliseconds);

    bool isActive() override;
    int getStateCount() const { return m_stateCount; }
    int getCurrentState() const { return m_state; }

private:
    FlightContext& m_flight;
    std::string m_backward;
    std::string m_forward;
    int m_stateCount;
    int m_state;
    double m_cooldown;  ///< seconds; a press waits that long after the last swap
    std::optional<double> m_lastSwapTime;
};

}  // namespace plumeo
