/*
 * At each update, offers the run's sceneries to show(), which adds those without a parent to the
 * layer.
 */
#include "game/src/components/world/GamesScenery.h"

#include "game/src/gameplay/Run.h"
#include "game/src/gameplay/backdrop/Scenery.h"
#include "game/src/managers/GameManager.h"

namespace plumeo {

void GamesScenery::updateScreen(float /*dt*/) {
    show(GameManager::getInstance()->getRun().getSceneries().getSceneries());
}

}  // namespace plumeo
