#pragma once

#include "game/src/data/ColliderType.h"

namespace plumeo {

/// What the promotion reads of the player. `GameManager` implements it and outlives every `DataPushItem`.
class PromotionContext {
public:
    virtual int getLevel() const = 0;
    virtual int getLevelMax() const = 0;
    /// What killed the bird in the last run.
    virtual ColliderType getLastCollider() const = 0;

protected:
    ~PromotionContext() = default;
};

/// What `ItemShop::isGoodItemPush` needs to know of the player and of the last run.
class DataPushItem {
public:
    explicit DataPushItem(const PromotionContext& player) : m_player(player) {}
    virtual ~DataPushItem() = default;

    /// The lowest item level worth promoting; drawn anew at each call.
    int getLevelMinPushItem() const;
    /// The `ColliderType` that ended the last run.
    int getColliderTypeKilledPlumeo() const;

private:
    const PromotionContext& m_player;
};

}  // namespace plumeo
