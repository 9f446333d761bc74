#include "game/src/data/items/DataPushItem.h"

#include "engine/src/core/Random.h"
#include "game/src/managers/GameManager.h"

namespace plumeo {

namespace {

/// How often an item from just below the player's level may be promoted, and how far below.
constexpr int kOlderItemPercent = 19;
constexpr int kOlderItemLevels = 2;

}  // namespace

int DataPushItem::getLevelMinPushItem() const {
    const GameManager* game = GameManager::getInstance();
    const int level = game->getLevel();
    if (level >= game->getLevelMax()) return 0;
    return engine::randomBelow(100) < 100 - kOlderItemPercent ? level : level - kOlderItemLevels;
}

int DataPushItem::getColliderTypeKilledPlumeo() const {
    return GameManager::getInstance()->getLastCollider();
}

}  // namespace plumeo
