#pragma once

namespace plumeo {

/// What `ItemShop::isGoodItemPush` needs to know of the player and of the last run.
class DataPushItem {
public:
    virtual ~DataPushItem() = default;

    /// The lowest item level worth promoting; drawn anew at each call.
    int getLevelMinPushItem() const;
    /// The `ColliderType` that ended the last run.
    int getColliderTypeKilledPlumeo() const;
};

}  // namespace plumeo
