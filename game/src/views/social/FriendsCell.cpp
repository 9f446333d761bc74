/*
 * Ties the labels, photos and check buttons of a row for two friends to their names in the layout,
 * and sets the name fonts on entry.
 */
#include "game/src/views/social/FriendsCell.h"

namespace plumeo {

FriendsCell::FriendsCell() {
    bindMember("pFirstNameLeft", pFirstNameLeft);
    bindMember("pFirstNameRight", pFirstNameRight);
    bindMember("pLastNameLeft", pLastNameLeft);
    bindMember("pLastNameRight", pLastNameRight);
    bindMember("pPhotoRight", pPhotoRight);
    bindMember("pPhotoLeft", pPhotoLeft);
    bindMember("pCheckRight", pCheckRight);
    bindMember("pCheckLeft", pCheckLeft);
    // Both halves share one handler, so only the sender tells which was pressed.
    for (const char* selector : {"friendLeftClicked", "friendRightClicked"}) {
        bindMenuSelector(selector, [this](Node* sender) { friendClicked(sender); });
    }
}

void FriendsCell::onEnter() {
    LayoutCell::onEnter();
    for (engine::Label* name : {pFirstNameLeft, pLastNameLeft, pFirstNameRight, pLastNameRight}) setGameFont(name, 30);
}

}  // namespace plumeo
