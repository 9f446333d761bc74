#pragma once

#include <array>

#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/Label.h"
#include "engine/src/widgets/MenuItem.h"
#include "game/src/views/layout/ListView.h"

namespace plumeo {

class ItemShop;

/// One level's row in the shop. Loading it also grants the level's launcher character, once that is earned.
class ShopCellItems : public LayoutCell {
public:
    static constexpr const char* kClassName = "ShopCellItems";
    static constexpr const char* kLayoutFile = "ShopCellItems";
    /// Design pixels.
    static constexpr float WIDTH_CELL = 1754;
    static constexpr float HEIGHT_CELL = 240;

    static ShopCellItems* create() { return engine::make<ShopCellItems>(); }
    ShopCellItems();

    /// Only for the log: it is the table that keeps a drag from being a press.
    static void setCanClickItem(bool canClick) { mCanClickItem = canClick; }

    void loadData(int level);
    void loadData(const qv::QVIndexPath* indexPath) { loadData(indexPath->row + 1); }
    /// Null for an empty slot, and for anything but one of the row's buttons.
    ItemShop* getItemFromMenu(const engine::Node* button) const;

    void onEnter() override;

private:
    /// The slots before `Vara` are those that earn it.
    enum SlotName { Foot, Head, Back, Ass, Collider, Vara, World, kSlotCount };

    struct Slot {
        engine::Ref<engine::MenuItem> button;
        engine::Ref<engine::Sprite> badge;  ///< The launcher and the world have none.
        ItemShop* item = nullptr;
    };

    void prepare();
    void initTouchPriority(engine::Node* menu);
    void cleanAll();
    void describeHiddenMenu();
    void place(ItemShop& item);
    void placeSpriteItem(ItemShop& item, Slot& slot);
    void addWorld(ItemShop& item);
    void refreshVara();
    void itemClicked(const engine::Node* sender);

    static inline bool mCanClickItem = false;

    engine::Ref<engine::Label> pLabelLevel;
    engine::Ref<engine::Label> pLabelLevelValue;
    engine::Ref<engine::Sprite> pBackgroundVara;
    engine::Ref<engine::Sprite> pLockedVara;
    engine::Ref<engine::Sprite> pGreyCell;
    std::array<Slot, kSlotCount> m_slots;
    int m_level = 0;  ///< 0 until the first load.
    bool m_isLocked = true;
};

using ShopCellItemsLoader = engine::LoaderOf<ShopCellItems>;

}  // namespace plumeo
