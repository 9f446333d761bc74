/*
 * Turns earned experience into levels, using a table of brackets read once at construction.
 * Loading rebuilds the level from the save; a level gained afterwards pays diamonds and is
 * reported.
 */
#include "game/src/managers/LevelManager.h"

#include "game/src/data/SaveGame.h"
#include "game/src/data/levels/LevelCSVParser.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/online/GoogleAnalytics.h"
#include "game/src/managers/online/OpenGraphs.h"

namespace plumeo {

LevelManager::LevelManager() : m_brackets(LevelCSVParser().loadLevels()) {}

void LevelManager::load(const SaveGame* save) {
    const SaveGameInfosLevel saved = save->loadLevel().value_or(SaveGameInfosLevel(1, 0));
    m_level = Level(saved.getLevel(), findExperienceNeeded(saved.getLevel()));
    // Goes to the level directly, so that restoring experience neither pays a reward nor reports a
    // level.
    m_level.earnExperience(saved.getExperienceEarned());
}

void LevelManager::save(SaveGame* save) const {
    // Level 0 is the state before the first load and is not written over a saved level.
    if (getLevel() > 0) save->saveLevel(getLevel(), getExperienceNeeded(), getExperienceEarned());
}

void LevelManager::earnExperience(int points) {
    m_level.earnExperience(points);
    if (!m_level.canLevelUp()) return;
    // Paid before levelUp, so the reward is looked up for the level being left: going from 4 to 5
    // asks for that of 4.
    GameManager::getInstance()->earnMoney(getLevelReward(getLevel()), MONEY_DIAMOND);
    m_level.levelUp(findExperienceNeeded(saturatingAdd(getLevel(), 1)));
    GoogleAnalytics::sendAnalyticsLevelUp();
    OpenGraphs::sendOpenGraphLevelUp(getLevel());
}

int LevelManager::findExperienceNeeded(int level) const {
    for (const auto& [id, bracket] : m_brackets) {
        if (bracket.isInRange(level)) return bracket.getExperience();
    }
    return 0;
}

}  // namespace plumeo
