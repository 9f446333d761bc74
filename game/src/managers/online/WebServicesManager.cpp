/*
 * Holds an empty end-of-game hook, so calling it has no effect.
 */
#include "game/src/managers/online/WebServicesManager.h"

namespace plumeo {

void WebServicesManager::sendAnalyticsEndGame() {}

}  // namespace plumeo
