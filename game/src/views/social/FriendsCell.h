#pragma once

#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/Label.h"
#include "engine/src/widgets/MenuItem.h"
#include "game/src/views/layout/ListView.h"

namespace plumeo {

/// A row of the invitation list, with room for two friends. The game has no source of people to invite, so it shows
/// what its layout file says.
class FriendsCell : public LayoutCell {
public:
    static constexpr const char* kClassName = "FriendsCell";
    static constexpr const char* kLayoutFile = "FriendsCell";

    FriendsCell();
    static FriendsCell* create() { return engine::make<FriendsCell>(); }

    void onEnter() override;
    void loadData(const qv::QVIndexPath*) {}
    void friendClicked(engine::Node* /*sender*/) {}
    void initTouchPriority() {}

private:
    engine::Ref<engine::Label> pFirstNameLeft, pLastNameLeft, pFirstNameRight, pLastNameRight;
    engine::Ref<engine::Sprite> pPhotoLeft, pPhotoRight;
    engine::Ref<engine::MenuItem> pCheckLeft, pCheckRight;
};

using FriendsCellLoader = engine::LoaderOf<FriendsCell>;

}  // namespace plumeo
