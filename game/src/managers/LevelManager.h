#pragma once

#include <map>

#include "game/src/data/levels/Level.h"
#include "game/src/data/levels/LevelPalier.h"

namespace plumeo {

class SaveGame;

/// The player's level and experience. Until the first load both are 0.
class LevelManager {
public:
    LevelManager();

    void load(const SaveGame* save);
    void save(SaveGame* save) const;

    /// Gains one level at most, which pays its reward and is reported.
    void earnExperience(int points);
    /// 0 for a level that the table does not cover.
    int findExperienceNeeded(int level) const;
    /// Diamonds.
    static int getLevelReward(int /*level*/) { return 4; }

    int getLevel() const { return m_level.getLevel(); }
    /// The last level of the shop; the player can go beyond it.
    int getLevelMax() const { return 32; }
    int getExperienceNeeded() const { return m_level.getExperienceNeeded(); }
    int getExperienceEarned() const { return m_level.getExperienceEarned(); }

private:
    std::map<int, LevelPalier> m_brackets;
    Level m_level{0, 0};
};

}  // namespace plumeo
