/*
 * Follows one touch at a time across the items. A touch that begins on an enabled item is claimed
 * and tracked, moves shift the selection to whatever item now lies under the finger, or to none,
 * and the end activates the last selection. Each of these goes through select(), which keeps the
 * highlight and m_selectedItem in step.
 */
#include "engine/src/widgets/Menu.h"

#include "engine/src/scene/Stage.h"
#include "engine/src/widgets/TableView.h"

namespace engine {

Menu::Menu(MenuItem* item) {
    setPosition(viewSize().center());
    setOpacityCarriesChildren(true);
    setTouchMode(TouchMode::Swallowing);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    addChild(item);
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (m_isTracking || !m_isEnabled) return false;

    select(findItemAt(touch.location));
    m_isTracking = m_selectedItem;
    return m_isTracking;
}

void Menu::onTouchMoved(const Touch& touch) {
    select(findItemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    // Kept in a Ref, because the cancel on the next line clears m_selectedItem. The conditions
    // then drop an item that left the menu or was hidden while held.
    const Ref<MenuItem> pressed = m_selectedItem;
    onTouchCancelled(touch);
    if (pressed && pressed->getParent() == this && pressed->isShown() && !isOverruledByTable()) pressed->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    m_isTracking = false;
    select(nullptr);
}

bool Menu::isOverruledByTable() const {
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* table = dynamic_cast<const TableView*>(node);
        if (table) return table->isTouchMoved() || !table->isTouchEnabled();
    }
    return false;
}

MenuItem* Menu::findItemAt(Point inView) const {
    if (isOverruledByTable()) return nullptr;
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isEnabled() && item->isTouchedAt(inView)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == m_selectedItem) return;

    if (m_selectedItem) m_selectedItem->setSelected(false);
    m_selectedItem = item;
    if (m_selectedItem) m_selectedItem->setSelected(true);
}

}  // namespace engine
