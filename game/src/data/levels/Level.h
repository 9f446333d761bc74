#pragma once

#include "game/src/utils/Saturating.h"

namespace plumeo {

/// The player's level, and the experience gathered within it.
class Level {
public:
    Level(int level, int experienceNeeded) : m_level(level), m_experienceNeeded(experienceNeeded) {}

    void earnExperience(int points) { m_experienceEarned = saturatingAdd(m_experienceEarned, points); }
    bool canLevelUp() const { return m_experienceEarned >= m_experienceNeeded; }
    /// Gains one level and keeps the surplus; false when the experience is short.
    bool levelUp(int nextExperienceNeeded) {
        if (!canLevelUp()) return false;
        m_experienceEarned -= m_experienceNeeded;
        m_experienceNeeded = nextExperienceNeeded;
        m_level = saturatingAdd(m_level, 1);
        return true;
    }

    int getLevel() const { return m_level; }
    int getExperienceNeeded() const { return m_experienceNeeded; }
    int getExperienceEarned() const { return m_experienceEarned; }

private:
    int m_level;
    int m_experienceNeeded;
    int m_experienceEarned = 0;
};

}  // namespace plumeo
