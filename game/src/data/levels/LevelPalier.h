#pragma once

namespace plumeo {

/// A bracket of levels that each need the same experience.
class LevelPalier {
public:
    /// How many brackets have been made; each takes the count as its id.
    static inline int NBOCCURENCES = 0;

    LevelPalier(int min, int max, int experience) : m_min(min), m_max(max), m_experience(experience) {}

    bool isInRange(int level) const { return m_min <= level && level <= m_max; }
    int getId() const { return m_id; }
    int getExperience() const { return m_experience; }

private:
    int m_id = NBOCCURENCES++;
    int m_min;
    int m_max;
    int m_experience;
};

}  // namespace plumeo
