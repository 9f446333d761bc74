#include "game/src/data/items/DataPushItem.h"

#include "engine/src/core/Random.h"

namespace plumeo {

namespace {

/// How often an item from just below the player's level may be promoted, and how far below.
constexpr int kOlderItemPercent = 19;
constexpr int kOlderItemLevels = 2;

}  // namespace

int DataPushItem::getLevelMinPushItem() const {
    const int level = m_player.getLevel();
    if (level >= m_player.getLevelMax()) return 0;
    return engine::randomBelow(100) < 100 - kOlderItemPercent ? level : level - kOlderItemLevels;
}

int DataPushItem::getColliderTypeKilledPlumeo() const {
    return m_player.getLastCollider();
}

}  // namespace plumeo
