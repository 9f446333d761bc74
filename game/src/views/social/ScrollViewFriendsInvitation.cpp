/*
 * Shows an invitation list with a fixed number of rows: entering the scene sizes and shows them,
 * and touching one reloads the table.
 */
#include "game/src/views/social/ScrollViewFriendsInvitation.h"

#include "game/src/utils/Scaler.h"

namespace plumeo {

namespace {

constexpr int kRowCount = 10;
constexpr engine::Size kRowSize = {1152, 130};  ///< Design pixels.

}  // namespace

ScrollViewFriendsInvitation::ScrollViewFriendsInvitation() {
    bindMember("pInviteLabel", pInviteLabel);
    tolerateUnknownMembers();
}

void ScrollViewFriendsInvitation::onEnter() {
    ListView::onEnter();
    // Both factors apply to width and height alike: if their product is 0.5, a row measures 576 by
    // 65.
    showRows(kRowSize * (Scaler::PixelScale * Scaler::Scale));
    setGameFont(pInviteLabel, 60);
}

int ScrollViewFriendsInvitation::numberOfCellsForSectionInTableView(engine::TableView*, int /*section*/) {
    return kRowCount;
}

void ScrollViewFriendsInvitation::tableCellTouchedAtIndexPath(engine::TableView* table, engine::TableViewCell*,
                                                              const qv::QVIndexPath*) {
    table->reloadData();
}

}  // namespace plumeo
