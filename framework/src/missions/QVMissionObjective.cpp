/*
 * Stores an objective's target and comparator, and moves its progress in one direction only where
 * asked.
 */
#include "framework/src/missions/QVMissionObjective.h"

#include <utility>

namespace qv {

QVMissionObjective::QVMissionObjective(float objective, QVComparatorType comparatorType, std::string type)
    : m_type(std::move(type)), m_objective(objective), m_comparator(comparatorType) {}

bool QVMissionObjective::setProgressIfBetter(float progress) {
    // Strict, so an equal value changes nothing: from 5, a 7 is stored and answers true, another 7
    // answers false.
    const bool isBetter = progress > m_progress;
    if (isBetter) m_progress = progress;
    return isBetter;
}

bool QVMissionObjective::setProgressIfWorse(float progress) {
    const bool isWorse = progress < m_progress;
    if (isWorse) m_progress = progress;
    return isWorse;
}

}  // namespace qv
