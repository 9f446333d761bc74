/*
 * Declares a list view of FriendsCell rows, the loader alias for it and the component that wraps
 * it. The view answers the table's callbacks itself, for the number of rows and for touches, while
 * onEnter hooks into its arrival on stage. The component adds no behaviour and just hands the menu
 * atlas's name to its base.
 */
#pragma once

#include "game/src/utils/Dictionaries.h"
#include "game/src/views/layout/ViewComponent.h"
#include "game/src/views/social/FriendsCell.h"

namespace plumeo {

/// The list from which friends would be invited. No screen of the game leads to it.
class ScrollViewFriendsInvitation : public ListView<FriendsCell> {
public:
    static constexpr const char* kClassName = "FriendsInvitationLoader";
    static constexpr const char* kLayoutFile = "FriendsInvitation";

    ScrollViewFriendsInvitation();
    static ScrollViewFriendsInvitation* create() { return engine::make<ScrollViewFriendsInvitation>(); }

    void onEnter() override;
    int numberOfCellsForSectionInTableView(engine::TableView*, int section) override;
    void tableCellTouchedAtIndexPath(engine::TableView*, engine::TableViewCell*, const qv::QVIndexPath*) override;

private:
    // Held by reference count, so the label lives at least as long as the list does.
    engine::Ref<engine::Label> pInviteLabel;
};

using ScrollViewFriendsInvitationLoader = ViewLoader<ScrollViewFriendsInvitation>;

class ScrollViewFriendsInvitationComponent : public ViewComponent<ScrollViewFriendsInvitation> {
public:
    ScrollViewFriendsInvitationComponent() : ViewComponent({DictionaryMenu::NAME_PLIST}) {}
};

}  // namespace plumeo
