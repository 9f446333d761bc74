/*
 * Picks a shop item that matches the push data built from the game's state, and fills the card
 * with its title, icon and price. The nodes must be handed over through addSprites and addLabels
 * before prepare is called. There pushItem runs first, because refreshView reads the m_promoted
 * that it sets. That same pointer is what a click on the card selects in the game.
 */
#include "game/src/views/home/ItemPromo.h"

#include "engine/src/actions/Actions.h"
#include "engine/src/scene/Sprite.h"
#include "engine/src/widgets/Label.h"
#include "game/src/data/items/DataPushItem.h"
#include "game/src/data/items/ItemShop.h"
#include "game/src/managers/GameManager.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/Scaler.h"
#include "game/src/utils/Translation.h"
#include "game/src/views/layout/LayoutView.h"

namespace plumeo {

namespace {

constexpr int kDefaultItemId = 6;
constexpr float kTurnSeconds = 10;
constexpr float kMoneyIconFactor = 0.75f;

const char* descriptionKeyOf(int itemType) {
    switch (itemType) {
        case ItemShop::TYPE_DOS:
            return "PUSHITEM_BACK";
        case ItemShop::TYPE_PATTES:
            return "PUSHITEM_MANHOLE";
        case ItemShop::TYPE_COLLIDER:
            return "PUSHITEM_BOUNCINGOBJECTS";
        case ItemShop::TYPE_FESSES:
            return "PUSHITEM_BOTTOM";
        case ItemShop::TYPE_TETE:
            return "PUSHITEM_HEAD";
        default:
            // An item type without a text of its own gets this key.
            return "PUSHITEM_ZADIR";
    }
}

}  // namespace

void ItemPromo::addLabels(engine::Label* title, engine::Label* description, engine::Label* price) {
    m_title = title;
    m_description = description;
    m_price = price;
    setGameFont(title, 60);
    setTextSize(description, 30);
    setGameFont(price, 80);
}

void ItemPromo::addSprites(engine::Sprite* itemIcon, engine::Sprite* circle, engine::Sprite* background,
                           engine::Sprite* moneyIcon) {
    m_itemIcon = itemIcon;
    m_circle = circle;
    m_background = background;
    m_moneyIcon = moneyIcon;

    Scaler::scale(circle, 1);
    // The view enters again when a popup closes, and so calls this again. Without the stop, a
    // second rotation would add to the first and the circle would turn faster.
    circle->stopAction(m_turn);
    m_turn = circle->runAction(engine::repeatForever(engine::rotateBy(kTurnSeconds, 360)));
}

void ItemPromo::prepare() {
    pushItem();
    refreshView();
}

void ItemPromo::pushItem() {
    const GameManager& game = *GameManager::getInstance();
    const DataPushItem pushData(game);
    for (const auto& [id, item] : game.getItems()) {
        // The first match in the order of getItems wins; later matches are not looked at.
        if (!item->isGoodItemPush(&pushData)) continue;
        m_promoted = item;
        m_description->setText(translateReplacing(descriptionKeyOf(item->getType()), "%@", item->getTitle()));
        return;
    }
    // Used only while nothing has been chosen yet. The description is not rewritten on this path,
    // as only a match sets it.
    if (!m_promoted) m_promoted = game.getItem(kDefaultItemId);
}

void ItemPromo::refreshView() {
    m_background->setVisible(m_promoted != nullptr);
    m_circle->setVisible(m_promoted != nullptr);
    // The lookup of the default item may have given null, and the lines below need an item.
    if (!m_promoted) return;

    // The background already carries the screen's scale.
    const float iconScale = Scaler::Scale / m_background->getScale();
    // An icon's scale is multiplied by that of the background it lies on, so the background's is
    // divided out. With Scale 0.8 and a background at 0.4, the icon gets 2 and shows at 0.8.
    m_title->setText(m_promoted->getTitle());
    m_itemIcon->setFrameNamed(m_promoted->getUrlSprite());
    m_itemIcon->setScale(iconScale);

    const MoneyType money = GameManager::getInstance()->getMoneyTypeFor(*m_promoted);
    const int price = m_promoted->getPrice(money);
    // A negative price shows as a dash, and zero as the translated word for free.
    m_price->setText(price > 0 ? std::to_string(price) : price == 0 ? translate("LABEL_FREE") : "-");
    m_moneyIcon->setFrameNamed(money == MONEY_CREDIT ? DictionaryMenuShop::ICON_COIN : DictionaryCredits::ICON_DIAMOND);
    m_moneyIcon->setScale(iconScale * kMoneyIconFactor);
}

void ItemPromo::showPopupItem() const {
    if (m_promoted) GameManager::getInstance()->selectItem(m_promoted);
}

}  // namespace plumeo
