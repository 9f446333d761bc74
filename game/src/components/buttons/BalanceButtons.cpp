/*
 * Shows the player's coins, diamonds and lives on buttons that open the screens for getting more.
 * While a button is built, makeCaption supplies a label with a placeholder figure, and m_figure
 * points to it so that refresh can write the real value. Coins and diamonds go through showPacks,
 * which looks at the network first; lives open their screen directly.
 */
#include "game/src/components/buttons/BalanceButtons.h"

#include "engine/src/widgets/Menu.h"
#include "framework/src/platform/QVNetworkManager.h"
#include "game/src/components/Pieces.h"
#include "game/src/data/ScreenId.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/ScreenRequests.h"
#include "game/src/utils/ColorPalette.h"

namespace plumeo {
namespace {

engine::Label* makeFigure(const char* text) {
    return makeLabel(text, 40, ColorPalette::COLOR_ORANGE);
}

/// `packs` is a `ScreenId`.
void showPacks(int packs) {
    const bool isOnline = qv::QVNetworkManager::getIsConnectedToNetwork();
    screenRequests().switchScreenById(isOnline ? packs : ScreenId::NoInternet, true);
}

}  // namespace

engine::Layer* MoneyButton::create() {
    engine::Layer* layer = ButtonComponent::create();
    // Has to follow the base create, which makes the button and the label that this works on.
    // Unless a run is launched, it replaces the placeholder 1200 before the layer is handed out.
    refresh();
    return layer;
}

void MoneyButton::refresh() {
    ButtonComponent::refresh();
    // The base refresh has just set the visibility, so this skips the figure during a launched
    // run.
    if (getButton()->isVisible()) m_figure->setText(std::to_string(GameManager::getInstance()->getMoney(m_money)));
}

engine::Label* MoneyButton::makeCaption() {
    return m_figure = makeFigure("1200");
}

ButtonCoins::ButtonCoins()
    : MoneyButton(MONEY_CREDIT, {.picture = "menu/btn_coins.png",
                                 .place = {0.64f, 0.94f},
                                 .hidesInFlight = true,
                                 .handler = buttonCoinsAction,
                                 .handlerName = "buttonCoinsAction"}) {}

void ButtonCoins::buttonCoinsAction() {
    showPacks(ScreenId::GetCoins);
}

ButtonDiamonds::ButtonDiamonds()
    : MoneyButton(MONEY_DIAMOND, {.picture = "menu/btn_diamonds.png",
                                  .place = {0.83f, 0.94f},
                                  .hidesInFlight = true,
                                  .handler = menuDiamonds,
                                  .handlerName = "menuDiamonds"}) {}

void ButtonDiamonds::menuDiamonds() {
    showPacks(ScreenId::GetDiamonds);
}

ButtonLives::ButtonLives()
    : SlidingButton({.picture = "menu/btn_lives.png",
                     .place = {0.8f, 0.06f},
                     .hidesInFlight = true,
                     .handler = menuLives,
                     .handlerName = "menuLives"}) {}

void ButtonLives::refresh() {
    SlidingButton::refresh();
    // Written even while the button is hidden, unlike a balance. create does not call this, so the
    // placeholder 5 stands until the first refresh.
    m_figure->setText(std::to_string(GameManager::getInstance()->getLives()));
}

void ButtonLives::menuLives() {
    screenRequests().switchScreenById(ScreenId::NoEnergy, true);
}

engine::Label* ButtonLives::makeCaption() {
    return m_figure = makeFigure("5");
}

}  // namespace plumeo
