#pragma once

namespace engine {
class MenuItem;
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace plumeo {

class ItemShop;

/// Dresses the buttons of a shop row, and its launcher slot.
class ItemMenuFrames {
public:
    /// The tag of an item's icon.
    static constexpr int IMAGE_TAG = 99;

    /// Shows the button with the item's icon, on the frame of the item's state.
    static void getMenuForItem(const ItemShop& item, engine::MenuItem& button);
    static engine::Sprite* createImageOfItem(const ItemShop& item);

    /// The three looks of the launcher slot: the level has no character, it is still to be earned, it is earned.
    static void getEmptyVara(engine::Sprite& background, engine::Sprite& gift, bool isRowLocked);
    static void getLockedVara(engine::Sprite& background, engine::Sprite& gift, bool isRowLocked);
    static void getVara(engine::Sprite& background, engine::MenuItem& button, const ItemShop& item);
};

/// The badges of special and of offered items.
class ItemTypeFrames {
public:
    /// Null for an ordinary item, and for none.
    static engine::SpriteFrame* getItemTypeFrame(const ItemShop* item);
    /// Shows the item's badge, or hides the sprite when it has none. A null sprite is ignored.
    static void getFrameForItem(engine::Sprite* badge, const ItemShop* item);
};

}  // namespace plumeo
