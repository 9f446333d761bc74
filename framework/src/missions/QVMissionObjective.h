#pragma once

#include <string>

#include "engine/src/core/Object.h"
#include "framework/src/utils/QVComparator.h"

namespace qv {

/// Follows one statistic of the game, named by its type, towards a target.
class QVMissionObjective : public engine::Object {
public:
    QVMissionObjective(float objective, QVComparatorType comparatorType, std::string type);

    /// Moves the progress by the game's rule for this statistic.
    virtual void update() = 0;

    /// Answers the new progress.
    float addProgress(float amount) { return m_progress += amount; }
    void setProgress(float progress) { m_progress = progress; }
    /// These two answer whether the progress changed.
    bool setProgressIfBetter(float progress);
    bool setProgressIfWorse(float progress);
    void reset() { m_progress = 0; }

    bool isComplete() const { return m_comparator.compare(m_progress, m_objective); }
    /// What is left to do; for an exact target, the target itself.
    int getProgressNeed() const { return m_comparator.computeDiff(m_objective, m_progress); }

    float getObjective() const { return m_objective; }
    float getProgress() const { return m_progress; }
    const std::string& getType() const { return m_type; }

private:
    std::string m_type;
    float m_objective;
    float m_progress = 0;
    QVComparator m_comparator;
};

}  // namespace qv
