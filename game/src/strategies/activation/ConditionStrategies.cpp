/*
 * Turns the flags that buttons switch into answers about whether an item works. The strategies
 * take flags through one helper, which either lowers a raised flag or leaves it up. A consuming
 * query therefore changes what later queries see, including those of another strategy on the same
 * flag.
 */
#include "game/src/strategies/activation/ConditionStrategies.h"

#include "engine/src/core/Clock.h"
#include "game/src/gameplay/RunContext.h"

namespace plumeo {
namespace {

constexpr bool kLeaveRaised = true;
constexpr bool kConsume = false;

bool takeCondition(FlightContext& flight, const std::string& name, bool leaveRaised) {
    if (!flight.getCondition(name)) return false;
    if (!leaveRaised) flight.addConditionState(name);
    return true;
}

}  // namespace

bool SAOnCondition::isActive() {
    return takeCondition(m_flight, m_condition, m_dontReset);
}

bool SAOnConditionMultiple::isActive() {
    // List order is priority: with UP and DOWN both raised, a consuming query takes UP and leaves
    // DOWN for the next one.
    for (const std::string& condition : m_conditions) {
        if (!takeCondition(m_flight, condition, m_dontReset)) continue;
        m_currentCondition = condition;
        return true;
    }
    m_currentCondition.clear();
    return false;
}

void SAOnConditionMultiple::reset() {
    SA::reset();
    m_currentCondition.clear();
}

bool SAStartConditionAndBeAlwaysActive::isActive() {
    // The flag is left raised for other readers; the latch keeps the answer true even after a
    // second press lowers it.
    m_isLatched |= takeCondition(m_flight, m_condition, kLeaveRaised);
    return m_isLatched;
}

void SAStartConditionAndBeAlwaysActive::reset() {
    SA::reset();
    m_isLatched = false;
}

SASwap::SASwap(FlightContext& flight, std::string backward, std::string forward, int stateCount, int state,
               int cooldownMilliseconds)
    : m_flight(flight),
      m_backward(std::move(backward)),
      m_forward(std::move(forward)),
      m_stateCount(stateCount),
      m_state(state),
      m_cooldown(cooldownMilliseconds / 1000.0) {}

bool SASwap::isActive() {
    const double now = engine::monotonicTime();
    // Flags are not read during the cooldown, so a flag still raised when it ends steps the state
    // then. Before the first swap there is no wait.
    if (m_lastSwapTime && now - *m_lastSwapTime <= m_cooldown) return true;

    if (takeCondition(m_flight, m_backward, kConsume)) {
        // With 3 states, backward from 0 gives 2 and forward from 2 gives 0. Backward is tried
        // first; if both flags are up, forward waits for the next swap.
        m_state = m_state > 0 ? m_state - 1 : m_stateCount - 1;
        m_lastSwapTime = now;
    } else if (takeCondition(m_flight, m_forward, kConsume)) {
        m_state = m_state < m_stateCount - 1 ? m_state + 1 : 0;
        m_lastSwapTime = now;
    }
    return true;
}

}  // namespace plumeo
