/*
 * Gathers the figures that scripts and measurements look at from the game's singletons into one
 * value, so that callers can compare snapshots.
 */
#include "tools/drive/src/GameState.h"

#include "game/src/data/ScreenId.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"
#include "game/src/screens/ScreenManager.h"

namespace drive {

GameState readGameState() {
    // Needs no game manager, so the count is filled in even before there is a screen, when the
    // other fields keep their defaults.
    const int objects = engine::Object::getLiveCount();
    const int screen = plumeo::ScreenManager::getInstance()->getCurrentScreenId();
    // Asking for the game manager would create it, before it can find its tables.
    if (screen == plumeo::ScreenId::None) return {.objects = objects};

    const plumeo::GameManager* game = plumeo::GameManager::getInstance();
    return {.screen = screen,
            .coins = game->getMoney(plumeo::MONEY_CREDIT),
            .diamonds = game->getMoney(plumeo::MONEY_DIAMOND),
            .lives = game->getLives(),
            .level = game->getLevel(),
            .score = game->getRun().getFigures().score,
            .best = game->getBestScore(),
            .objects = objects};
}

}  // namespace drive
