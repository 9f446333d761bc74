#pragma once

#include <cstdint>
#include <optional>

namespace plumeo {

// The records that the loaders of `SaveGame` hand out.

class SaveGameInfosLives {
public:
    SaveGameInfosLives(int lives, std::int64_t lifeTime) : m_lives(lives), m_lifeTime(lifeTime) {}

    int getNumberOfLives() const { return m_lives; }
    /// When the refill is due, in seconds since 1970; 0 when no countdown runs.
    std::int64_t getLifeTime() const { return m_lifeTime; }

private:
    int m_lives;
    std::int64_t m_lifeTime;
};

class SaveGameInfosLevel {
public:
    static constexpr const char* KEY_LEVEL = "level";
    static constexpr const char* KEY_EXPERIENCE_NEEDED = "experienceNeeded";
    static constexpr const char* KEY_EXPERIENCE_EARNED = "experienceEarned";

    SaveGameInfosLevel(int level, int experienceEarned) : m_level(level), m_experienceEarned(experienceEarned) {}

    int getLevel() const { return m_level; }
    int getExperienceEarned() const { return m_experienceEarned; }

private:
    int m_level;
    int m_experienceEarned;
};

class SaveGameInfosMission {
public:
    /// With `starsPaid`, the mission is current and has succeeded: it is still to be validated.
    SaveGameInfosMission(int state, float progress, std::optional<int> starsPaid = {})
        : m_state(state), m_progress(progress), m_starsPaid(starsPaid) {}

    int getState() const { return m_state; }
    float getProgress() const { return m_progress; }
    /// Only for a mission that has succeeded and is still to be validated: the stars handed out so far.
    std::optional<int> getStarsPaid() const { return m_starsPaid; }

private:
    int m_state;
    float m_progress;
    std::optional<int> m_starsPaid;
};

}  // namespace plumeo
