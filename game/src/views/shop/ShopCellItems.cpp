/*
 * Fills one row of the shop for a given level and reacts to presses on its buttons. loadData()
 * empties all slots, writes the level, places each item of that level in the slot for its type and
 * only then settles the launcher, whose look depends on the other slots. Because a launcher that
 * has been earned is bought during that last step, loading a row can change the player's data. The
 * slot array links it all: a press is traced back to its item through the button stored there.
 */
#include "game/src/views/shop/ShopCellItems.h"

#include <algorithm>

#include "engine/src/core/Log.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/managers/GameManager.h"
#include "game/src/screens/ScreenManager.h"
#include "game/src/utils/Translation.h"
#include "game/src/views/shop/ItemFrames.h"

namespace plumeo {

namespace {

// These items are shown like others, but itemClicked() does not select them.
bool isPlaceholder(const ItemShop& item) {
    return item.getName() == "coming_soon" || item.getName() == "coming_soon_2";
}

}  // namespace

ShopCellItems::ShopCellItems() {
    bindMember("pLabelLevel", pLabelLevel);
    bindMember("pLabelLevelValue", pLabelLevelValue);
    bindMember("pBackgroundVara", pBackgroundVara);
    bindMember("pLockedVara", pLockedVara);
    bindMember("pGreyCell", pGreyCell);

    // The order must match SlotName, since the index picks the slot. "Foot" at 0, for example,
    // yields "pItemFoot", "pTypeItemFoot" and "itemFootClicked", all tied to m_slots[Foot].
    constexpr const char* kSlotNames[kSlotCount] = {"Foot", "Head", "Back", "Ass", "Collider", "Vara", "World"};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::string name = kSlotNames[slot];
        bindMember("pItem" + name, m_slots[slot].button);
        // Slots 0 to 4 get a badge. For Vara and World it stays null, which is why cleanAll() and
        // getFrameForItem() test for it.
        if (slot < Vara) bindMember("pTypeItem" + name, m_slots[slot].badge);
        bindMenuSelector("item" + name + "Clicked", [this](engine::Node* sender) { itemClicked(sender); });
    }
}

void ShopCellItems::prepare() {
    setGameFont(pLabelLevelValue, 150);
    setGameFont(pLabelLevel, 60);
    pLabelLevel->setText(translate("LABEL_LEVEL"));
}

void ShopCellItems::onEnter() {
    LayoutCell::onEnter();
    for (const Slot& slot : m_slots) initTouchPriority(slot.button->getParent());
}

void ShopCellItems::initTouchPriority(engine::Node* menu) {
    // A drag that starts on a button must still reach the table.
    if (auto* layer = dynamic_cast<engine::Layer*>(menu)) layer->setTouchMode(engine::TouchMode::Targeted);
}

void ShopCellItems::loadData(int level) {
    // Levels start at 1, so 0 can only mean that this cell has not been loaded. The fonts and the
    // fixed label are thus set once, however often the cell is loaded again.
    if (m_level == 0) prepare();
    const GameManager& game = *GameManager::getInstance();
    m_level = level;
    // At player level 3, the row of level 3 is open and that of level 4 is locked.
    m_isLocked = game.getLevel() < level;

    // A cell may still hold another level's items, and a slot that the new level leaves empty
    // would keep showing them. Cleaning therefore comes first, and refreshVara() last, once every
    // slot is filled.
    cleanAll();
    describeHiddenMenu();
    for (ItemShop* item : game.getItemsByLevel(level)) place(*item);
    refreshVara();
}

void ShopCellItems::cleanAll() {
    for (Slot& slot : m_slots) {
        slot.item = nullptr;
        slot.button->setVisible(false);
        // Two items of one level may share a slot, and each leaves an icon.
        while (engine::Node* icon = slot.button->getChildByTag(ItemMenuFrames::IMAGE_TAG)) icon->removeFromParent();
        if (slot.badge) slot.badge->setVisible(false);
    }
}

void ShopCellItems::describeHiddenMenu() {
    pLabelLevelValue->setText(std::to_string(m_level));
    pGreyCell->setVisible(m_isLocked);
}

void ShopCellItems::place(ItemShop& item) {
    // An item whose type has no case is left out of the row.
    switch (item.getType()) {
        case ItemShop::TYPE_PATTES:
            return placeSpriteItem(item, m_slots[Foot]);
        case ItemShop::TYPE_TETE:
            return placeSpriteItem(item, m_slots[Head]);
        case ItemShop::TYPE_DOS:
            return placeSpriteItem(item, m_slots[Back]);
        case ItemShop::TYPE_FESSES:
            return placeSpriteItem(item, m_slots[Ass]);
        case ItemShop::TYPE_COLLIDER:
        case ItemShop::TYPE_FLYING_COLLIDER:
            return placeSpriteItem(item, m_slots[Collider]);
        case ItemShop::TYPE_VARA:
            return placeSpriteItem(item, m_slots[Vara]);
        case ItemShop::TYPE_WORLD:
            return addWorld(item);
    }
}

void ShopCellItems::placeSpriteItem(ItemShop& item, Slot& slot) {
    // If a second item lands in the same slot, it takes over the press, the button images and the
    // badge.
    slot.item = &item;
    ItemMenuFrames::getMenuForItem(item, *slot.button);
    ItemTypeFrames::getFrameForItem(slot.badge, &item);
}

void ShopCellItems::addWorld(ItemShop& item) {
    Slot& slot = m_slots[World];
    // A world's picture is itself the button, pressed or not, so it has no state frame and no
    // badge.
    engine::Sprite* icon = ItemMenuFrames::createImageOfItem(item);
    slot.item = &item;
    slot.button->setNormalImage(icon);
    slot.button->setSelectedImage(icon);
    slot.button->setVisible(true);
}

void ShopCellItems::refreshVara() {
    const Slot& vara = m_slots[Vara];
    // The launcher button needs no hiding here, as cleanAll() has already done that.
    if (!vara.item) return ItemMenuFrames::getEmptyVara(*pBackgroundVara, *pLockedVara, m_isLocked);

    // An empty slot does not count as still to be bought, so a level need not fill all five.
    const auto isToBeBought = [](const Slot& slot) { return slot.item && slot.item->getState() == ITEM_LOCKED; };
    // The range ends before Vara, so neither the launcher nor the world holds the gift back. With
    // Foot bought and Head locked the gift is shown; once both are bought or equipped, the
    // launcher is earned.
    if (std::any_of(m_slots.begin(), m_slots.begin() + Vara, isToBeBought)) {
        vara.button->setVisible(false);
        return ItemMenuFrames::getLockedVara(*pBackgroundVara, *pLockedVara, m_isLocked);
    }

    // The purchase changes the balances, and the row of the character that this one replaces.
    if (isToBeBought(vara) && GameManager::getInstance()->buyItem(vara.item)) ScreenManager::getInstance()->refresh();
    // This follows the purchase, so that the button's frame is chosen from the state the item has
    // after it.
    ItemMenuFrames::getVara(*pBackgroundVara, *vara.button, *vara.item);
    pLockedVara->setVisible(false);
}

ItemShop* ShopCellItems::getItemFromMenu(const engine::Node* button) const {
    // Buttons are compared by address, over all slots including the launcher and the world.
    const auto slot = std::ranges::find(m_slots, button, [](const Slot& each) { return each.button.get(); });
    return slot == m_slots.end() ? nullptr : slot->item;
}

void ShopCellItems::itemClicked(const engine::Node* sender) {
    ItemShop* item = getItemFromMenu(sender);
    engine::logDebug("ShopCellItems::itemClicked() > mCanClickItem = %i", mCanClickItem);
    engine::logDebug("ShopCellItems::itemClicked() > item = %p", static_cast<void*>(item));
    if (item && !isPlaceholder(*item)) GameManager::getInstance()->selectItem(item);
}

}  // namespace plumeo
