/*
 * Turns an item's state into frame names and puts those frames on the sprites and buttons of a
 * shop row. Every state-dependent picture goes through getStateName, so the button, the launcher
 * and the badge of one item agree. ItemMenuFrames covers the buttons and the three looks of the
 * launcher slot, ItemTypeFrames the badges. Nothing is kept between calls: the caller owns the
 * nodes and has to clear old icons itself.
 */
#include "game/src/views/shop/ItemFrames.h"

#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/MenuItem.h"
#include "game/src/data/items/ItemShop.h"

namespace plumeo {

using engine::MenuItem;
using engine::Sprite;

namespace {

constexpr int kIconZOrder = 20;
// The anchor is a fraction of the sprite's size, so x 1 and y 0 put the node's position at that
// corner, and a frame of another size grows up and to the left.
constexpr engine::Point kLowerRight = {1, 0};

constexpr const char* kVaraYellow = "menu_shop/background_vara_yellow.png";
constexpr const char* kVaraBlue = "menu_shop/background_vara_blue.png";
constexpr const char* kVaraGrey = "menu_shop/background_vara_grey.png";

/// How frame names spell the item's state.
std::string getStateName(const ItemShop& item) {
    switch (item.getState()) {
        case ITEM_BOUGHT:
            return "bought";
        case ITEM_EQUIPPED:
            return "equipped";
        default:
            // Any state other than the two above, ITEM_LOCKED among them, counts as not bought.
            return "not_bought";
    }
}

void showState(MenuItem& button, const ItemShop& item) {
    // A bought item gives "menu_shop/item_bought_not_selected.png" and
    // "menu_shop/item_bought_selected.png".
    const std::string stem = "menu_shop/item_" + getStateName(item);
    button.setNormalImage(Sprite::fromFrame(stem + "_not_selected.png"));
    button.setSelectedImage(Sprite::fromFrame(stem + "_selected.png"));
    button.setVisible(true);
}

void showBackground(Sprite& background, const char* frameName) {
    background.setFrameNamed(frameName);
    background.setAnchorPoint(kLowerRight);
}

}  // namespace

void ItemMenuFrames::getMenuForItem(const ItemShop& item, MenuItem& button) {
    showState(button, item);
    // Each call adds one more icon, so a button that is reused must first lose its children tagged
    // IMAGE_TAG, as ShopCellItems::cleanAll() does.
    button.addChild(createImageOfItem(item), kIconZOrder);
}

Sprite* ItemMenuFrames::createImageOfItem(const ItemShop& item) {
    Sprite* icon = Sprite::fromFrame(item.getUrlSprite());
    icon->setAnchorPoint({});
    icon->setTag(IMAGE_TAG);
    return icon;
}

void ItemMenuFrames::getEmptyVara(Sprite& background, Sprite& gift, bool isRowLocked) {
    showBackground(background, isRowLocked ? kVaraGrey : kVaraYellow);
    gift.setVisible(false);
}

void ItemMenuFrames::getLockedVara(Sprite& background, Sprite& gift, bool isRowLocked) {
    showBackground(background, isRowLocked ? kVaraGrey : kVaraBlue);
    gift.setFrameNamed(isRowLocked ? "menu_shop/vara_gift_grey.png" : "menu_shop/vara_gift.png");
    gift.setVisible(true);
}

void ItemMenuFrames::getVara(Sprite& background, MenuItem& button, const ItemShop& item) {
    // No lock flag is taken here, so an earned launcher stands on yellow at any level. The gift
    // sprite is left to the caller to hide.
    showBackground(background, kVaraYellow);
    showState(button, item);
}

engine::SpriteFrame* ItemTypeFrames::getItemTypeFrame(const ItemShop* item) {
    if (!item || !(item->isItemPlus() || item->isOffered())) return nullptr;
    // The plus badge wins: an item that is both plus and offered gets "item_plus_". One that is
    // only offered, and equipped, ends up with "menu_shop/inbox_equipped.png".
    const char* stem = item->isItemPlus() ? "menu_shop/item_plus_" : "menu_shop/inbox_";
    return engine::SpriteFrameCache::shared().getFrame(stem + getStateName(*item) + ".png");
}

void ItemTypeFrames::getFrameForItem(Sprite* badge, const ItemShop* item) {
    if (!badge) return;
    engine::SpriteFrame* frame = getItemTypeFrame(item);
    badge->setVisible(frame != nullptr);
    if (!frame) return;
    badge->setFrame(frame);
    badge->setAnchorPoint(kLowerRight);
}

}  // namespace plumeo
