/*
 * Lays out the shop table and keeps its rows current. On entry it derives the cell size from the
 * design size, centres the table, places the scroll bar beside it and then shows the rows, which
 * ShopCellItems fills level by level. Later changes come in through refresh(), which puts the
 * reload off, while update() passes the table's drag state on to the rows.
 */
#include "game/src/views/shop/ScrollViewShop.h"

#include "engine/src/core/Log.h"
#include "engine/src/scene/Stage.h"
#include "game/src/managers/GameManager.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/Scaler.h"
#include "game/src/utils/Translation.h"

namespace plumeo {

namespace {

/// Design pixels.
constexpr float kRowGap = 30;
constexpr float kScrollBarWidth = 14;
constexpr float kScrollBarGap = 10;

constexpr engine::ColorA kTrackColor = {217, 230, 242, 255};
constexpr engine::ColorA kThumbColor = {25, 194, 180, 255};

float toPoints(float designLength) {
    return Scaler::getPixelScale(designLength) * Scaler::Scale;
}

void dressScrollBar(qv::QVTableView& table) {
    qv::QVScrollBar& bar = *table.getScrollBar();
    bar.setBackgroundColor(kTrackColor);
    bar.setScrollerColor(kThumbColor);
    // The bar is one row gap shorter than the table at either end: 2 * 30 design pixels come off
    // its height, and its position starts 30 higher than the table's.
    bar.setScrollBarSize({toPoints(kScrollBarWidth), table.getViewSize().height - toPoints(2 * kRowGap)});
    bar.setPosition(table.getPosition() +
                    engine::Point{table.getViewSize().width + toPoints(kScrollBarGap), toPoints(kRowGap)});
}

}  // namespace

ScrollViewShop::ScrollViewShop() {
    engine::logDebug("ScrollViewShop::init()");
    bindMember("pShopTitle", pShopTitle);
    tolerateUnknownMembers();
}

void ScrollViewShop::onEnter() {
    ListView::onEnter();
    engine::logDebug("ScrollViewShop::onEnter() > start");
    setGameFont(pShopTitle, 100);
    pShopTitle->setText(translate("SHOP_TITLE"));

    // The gap belongs to the cell, so a row takes 240 + 30 = 270 design pixels and needs no
    // spacing from the table.
    const engine::Size cellSize = {toPoints(ShopCellItems::WIDTH_CELL), toPoints(ShopCellItems::HEIGHT_CELL + kRowGap)};
    // This must come before dressScrollBar(), which reads the table's position to place the bar.
    pTableView->setPositionX((engine::viewSize().width - cellSize.width) / 2);
    dressScrollBar(*pTableView);
    engine::logDebug("ScrollViewShop::onEnter() > reload");
    showRows(cellSize);
    engine::logDebug("ScrollViewShop::onEnter() > end");
}

void ScrollViewShop::prepare() {
    pTableView->setContentOffset(pTableView->getMinContainerOffset());
}

void ScrollViewShop::refresh() {
    // A row that buys its launcher does so inside reloadData(), and reloading at that point would
    // enter the table a second time.
    scheduleOnce(
        "reload", [this] { reload(); }, 0);
}

void ScrollViewShop::update(float) {
    ShopCellItems::setCanClickItem(!pTableView->isDragging());
}

void ScrollViewShop::setTouchEnabled(bool enabled) {
    // Only switching off acts at once. After switching on, the next update() sets the flag again
    // from the drag state.
    if (!enabled) ShopCellItems::setCanClickItem(false);
}

int ScrollViewShop::numberOfCellsForSectionInTableView(engine::TableView*, int) {
    // Row indexes start at 0 and levels at 1, so a maximum of 40 gives rows 0 to 39 for levels 1
    // to 40.
    return GameManager::getInstance()->getLevelMax();
}

ScrollViewShopComponent::ScrollViewShopComponent()
    : ViewComponent({DictionaryItemsIcons::NAME_PLIST, DictionaryMenuShop::NAME_PLIST}) {}

}  // namespace plumeo
