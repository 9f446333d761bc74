/*
 * Prepares a new run each time the launcher's cache is loaded, and clears the in-game flag when it
 * is unloaded.
 */
#include "game/src/components/world/SpecificLauncherComponent.h"

#include "game/src/gameplay/Run.h"
#include "game/src/gameplay/launch/LauncherLayer.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/ScreenRequests.h"

namespace plumeo {

engine::Layer* SpecificLauncherComponent::create() {
    return LauncherLayer::create(GameManager::getInstance()->getRun());
}

void SpecificLauncherComponent::loadCache() {
    GameManager::getInstance()->getRun().setIsInGame(true);
    GameManager::getInstance()->getRun().newGame();
    // Comes last, so that the refreshed components find the flag set and the new run in place.
    screenRequests().refresh();
}

void SpecificLauncherComponent::unloadCache() {
    GameManager::getInstance()->getRun().setIsInGame(false);
}

}  // namespace plumeo
