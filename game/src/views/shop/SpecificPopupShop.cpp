/*
 * Shows one item in detail and runs the action of its single button. On entry the view creates its
 * four preview units once and then prepares the item selected in GameManager: texts first, then
 * the button, then the preview that suits the item's type. A press goes by the item's state to
 * buying, equipping or unequipping, and ends with a refresh of the screen. m_item is the item on
 * show, and m_currentUnit the one preview that is visible and receives updates.
 */
#include "game/src/views/shop/SpecificPopupShop.h"

#include "engine/src/core/Log.h"
#include "engine/src/render/SpriteFrameCache.h"
#include "game/src/components/world/DictionaryVaras.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/managers/GameManager.h"
#include "game/src/screens/ScreenManager.h"
#include "game/src/screens/Screens.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/Scaler.h"
#include "game/src/utils/Translation.h"
#include "game/src/views/shop/DisplayUnitPlumeo.h"

namespace plumeo {

namespace {

const char* getActionKey(ItemState state) {
    switch (state) {
        case ITEM_BOUGHT:
            return "LABEL_EQUIP";
        case ITEM_EQUIPPED:
            return "LABEL_UNEQUIP";
        default:
            // Anything neither bought nor equipped is offered for sale.
            return "LABEL_BUY";
    }
}

std::string describePrice(int price) {
    // A price of 0 reads as the translated word for free, and 250 as "250".
    return price == 0 ? translate("LABEL_FREE") : std::to_string(price);
}

}  // namespace

SpecificPopupShop::SpecificPopupShop() {
    bindMember("pBrume", pBrume);
    bindMember("pCocarde", pCocarde);
    bindMember("pMoneyTypeImage", pMoneyTypeImage);
    bindMember("pButtonGestionItem", pButtonGestionItem);
    bindMember("pLabelTitle", pLabelTitle);
    bindMember("pLabelDetails", pLabelDetails);
    bindMember("pLabelBuy", pLabelBuy);
    bindMember("pLabelPrice", pLabelPrice);
    bindMember("pLabelBonus", pLabelBonus);
    bindMenuSelector("tryBuyOrEquip", [this](engine::Node*) { tryBuyOrEquip(); });
}

void SpecificPopupShop::onEnter() {
    LayoutView::onEnter();
    for (engine::Label* label : {pLabelTitle, pLabelBuy, pLabelPrice}) setGameFont(label, 80);
    setTextSize(pLabelDetails, 60);
    setTextSize(pLabelBonus, 30);
    // The units survive as children, so a later entry must not create them again. They have to
    // exist before prepare(), which uses m_currentUnit without a test.
    if (!m_currentUnit) createDisplayUnits();
    prepare(GameManager::getInstance()->getItemSelected());
}

void SpecificPopupShop::createDisplayUnits() {
    m_birdUnit = addDisplayUnit(engine::make<DisplayUnitPlumeo>(), 1.5f);
    m_worldUnit = addDisplayUnit(engine::make<DisplayUnitWorld>(), 1.5f);
    m_varaUnit = addDisplayUnit(engine::make<DisplayUnitVara>(), 1.25f);
    m_colliderUnit = addDisplayUnit(engine::make<DisplayUnitCollider>(), 1.5f);
    // Gives loadDisplayUnit() a unit to hide the first time. It stays invisible until an item is
    // shown.
    m_currentUnit = m_birdUnit;
}

DisplayUnit* SpecificPopupShop::addDisplayUnit(DisplayUnit* unit, float scale) {
    unit->setVisible(false);
    Scaler::scale(unit, scale);
    // The unit sits a quarter of the box's width and height from pBrume's position: a box of 400
    // by 200 gives an offset of 100 by 50.
    unit->setPosition(pBrume->getPosition() + pBrume->getBoundingBox().size.at(0.25f, 0.25f));
    addChild(unit);
    return unit;
}

void SpecificPopupShop::prepare(ItemShop* item) {
    if (!item) return;
    engine::logDebug("SpecificPopupShop::prepare(ItemShop* item) >> item->getName() = %s", item->getName().c_str());
    // Must be set before showButton(), which takes the item from the member and not from the
    // parameter.
    m_item = item;

    pLabelTitle->setText(item->getTitle());
    pLabelDetails->setText(item->getDescription());
    // A bonus of 25 reads "+ 25 m". With a bonus of 0 the text is still written, but pCocarde is
    // hidden.
    pLabelBonus->setText("+ " + std::to_string(item->getBonusMeter()) + " m");
    pCocarde->setVisible(item->getBonusMeter() != 0);
    showButton();
    loadDisplayUnit(item);
}

void SpecificPopupShop::showButton() {
    const MoneyType money = GameManager::getInstance()->getMoneyTypeFor(*m_item);
    const bool isForSale = m_item->getState() == ITEM_LOCKED;
    const std::string action = translate(getActionKey(m_item->getState()));

    pLabelBuy->setText(action);
    pLabelBuy->setVisible(isForSale);
    // The price label has two uses. For an item on sale it holds the price while pLabelBuy holds
    // the action; otherwise pLabelBuy is hidden and this label names the action, to equip or to
    // unequip.
    pLabelPrice->setText(isForSale ? describePrice(m_item->getPrice(money)) : action);
    pMoneyTypeImage->setFrameNamed(money == MONEY_DIAMOND ? DictionaryCredits::ICON_DIAMOND
                                                          : DictionaryMenuShop::ICON_COIN);
    pMoneyTypeImage->setVisible(isForSale);

    const bool isEquipped = m_item->getState() == ITEM_EQUIPPED;
    engine::Sprite* plate = engine::Sprite::fromFrame(isEquipped ? "menu/btn_buy_gris.png" : "menu/btn_buy.png");
    // Both images are the same plate, so the button looks no different while pressed.
    pButtonGestionItem->setNormalImage(plate);
    pButtonGestionItem->setSelectedImage(plate);
}

void SpecificPopupShop::loadDisplayUnit(ItemShop* item) {
    engine::logDebug("SpecificPopupShop::loadDisplayUnit(ItemShop* item) >> item->getType() = %i", item->getType());
    // Hiding the old unit before showing the new one also works when both are the same, because
    // the last call leaves it visible.
    m_currentUnit->setVisible(false);
    m_currentUnit = chooseDisplayUnit(item->getType());
    m_currentUnit->setVisible(true);
    m_currentUnit->addDisplayUnitItem(item);
}

DisplayUnit* SpecificPopupShop::chooseDisplayUnit(int itemType) const {
    // This tests a numeric range, so every type whose value lies from TYPE_DOS to TYPE_FESSES gets
    // the bird. Renumbering the types in ItemShop can change which preview appears.
    if (itemType >= ItemShop::TYPE_DOS && itemType <= ItemShop::TYPE_FESSES) return m_birdUnit;
    if (itemType == ItemShop::TYPE_COLLIDER || itemType == ItemShop::TYPE_FLYING_COLLIDER) return m_colliderUnit;
    if (itemType == ItemShop::TYPE_VARA) return m_varaUnit;
    if (itemType == ItemShop::TYPE_WORLD) return m_worldUnit;
    // An unknown type keeps the preview used last, so the result is not null once the units exist.
    return m_currentUnit;
}

void SpecificPopupShop::updateDisplayUnit(float dt) {
    // Updates may arrive before the first onEnter(), when there is no unit yet.
    if (m_currentUnit) m_currentUnit->updateDisplay(dt);
}

void SpecificPopupShop::tryBuyOrEquip() {
    engine::logDebug("SpecificPopupShop::tryBuyOrEquip() > Called");
    // No item has been prepared if nothing was selected when the view was entered.
    if (!m_item) return;

    switch (m_item->getState()) {
        case ITEM_LOCKED:
            // The result is not needed here, since buyItem() itself changes the screen when the
            // purchase fails.
            buyItem();
            break;
        case ITEM_BOUGHT:
            GameManager::getInstance()->equipItem(m_item);
            break;
        case ITEM_EQUIPPED:
            GameManager::getInstance()->unequipItem(m_item);
            break;
    }
    // Reached from every state. This view's own refresh() prepares m_item again, which renews the
    // button's label and plate after a change of state.
    ScreenManager::getInstance()->refresh();
}

bool SpecificPopupShop::buyItem() {
    GameManager& game = *GameManager::getInstance();
    if (game.buyItem(m_item)) return true;

    // A failed purchase is taken as a lack of the item's own currency: MONEY_CREDIT leads to the
    // coin packs, any other type to the diamond packs.
    const bool lacksCoins = game.getMoneyTypeFor(*m_item) == MONEY_CREDIT;
    ScreenManager::getInstance()->switchScreen(
        lacksCoins ? classIdOf<ScreenGetCoins>() : classIdOf<ScreenGetDiamonds>(), /*keepInHistory=*/false);
    return false;
}

// The later launchers and the special obstacles are loaded only for an item that shows one.
SpecificPopupShopComponent::SpecificPopupShopComponent()
    : ViewComponent({DictionaryCredits::NAME_PLIST, DictionaryVaras::NAME_PLIST, DictionaryMenu::NAME_PLIST,
                     DictionaryMenuShop::NAME_PLIST}) {}

void SpecificPopupShopComponent::unloadCache() {
    ViewComponent::unloadCache();
    // The constructor does not list these two atlases, so they have to be named here.
    engine::SpriteFrameCache::shared().removeAtlas(DictionaryVaras::NAME_PLIST_2);
    engine::SpriteFrameCache::shared().removeAtlas(DictionarySpecificCollider::NAME_PLIST);
}

}  // namespace plumeo
