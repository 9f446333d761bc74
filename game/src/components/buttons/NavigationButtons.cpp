#include "game/src/components/buttons/NavigationButtons.h"

#include "engine/src/widgets/Menu.h"
#include "game/src/components/Pieces.h"
#include "game/src/managers/GameManager.h"
#include "game/src/screens/ScreenManager.h"
#include "game/src/screens/Screens.h"

namespace plumeo {
namespace {

constexpr const char* kArrow = "menu/layer_next.png";
constexpr engine::Point kTopRight = {0.96f, 0.94f};

}  // namespace

ButtonBack::ButtonBack()
    : ButtonComponent({.picture = kArrow, .place = kTopRight, .handler = back, .handlerName = "back"}) {}

void ButtonBack::back() {
    ScreenManager::getInstance()->back();
}

ButtonNext::ButtonNext()
    : ButtonComponent({.picture = kArrow,
                       .place = kTopRight,
                       .handler = [this] { buttonNextAction(); },
                       .handlerName = "buttonNextAction"}) {}

void ButtonNext::buttonNextAction() const {
    ScreenManager::getInstance()->next(m_keepInHistory);
}

ButtonHome::ButtonHome()
    : SlidingButton({.picture = "menu/btn_home_view.png",
                     .place = {0.95f, 0.06f},
                     .hidesInFlight = true,
                     .handler = menuHome,
                     .handlerName = "menuHome"}) {}

engine::Layer* ButtonHome::create() {
    engine::Layer* layer = SlidingButton::create();
    // A screen reached from a popup has no enter animation. Where one does follow, its slide has no way to go.
    animationEnter();
    return layer;
}

void ButtonHome::menuHome() {
    ScreenManager::getInstance()->switchScreen<ScreenHomeLogo>(false);
}

ButtonMainMenu::ButtonMainMenu()
    : ButtonComponent(
          {.picture = kArrow, .place = kTopRight, .handler = switchMainMenu, .handlerName = "switchMainMenu"}) {}

void ButtonMainMenu::switchMainMenu() {
    ScreenManager::getInstance()->switchScreen<ScreenHomeLogo>(true);
}

ButtonPause::ButtonPause()
    : ButtonComponent({.picture = "menu/btn_pause.png",
                       .place = kTopRight,
                       .hidesInFlight = true,
                       .handler = pause,
                       .handlerName = "pause"}) {}

void ButtonPause::pause() {
    ScreenManager::getInstance()->switchScreen<ScreenSettings>(true);
}

ButtonShop::ButtonShop()
    : ButtonComponent({.picture = "menu/btn_shop.png",
                       .place = {0.46f, 0.94f},
                       .hidesInFlight = true,
                       .handler = sendToShop,
                       .handlerName = "sendToShop"}) {}

void ButtonShop::sendToShop() {
    GameManager::getInstance()->goToShop();
    ScreenManager::getInstance()->switchScreen<ScreenShop>(true);
}

ButtonSwitchScreen::ButtonSwitchScreen()
    : ButtonComponent(
          {.picture = kArrow, .place = {0.5f, 0.5f}, .handler = switchScreen, .handlerName = "switchScreen"}) {}

void ButtonSwitchScreen::animationLeave(std::function<void()> onLeft) {
    slideOut(getButton(), {50, getButton()->getPositionY()}, 0.2f, std::move(onLeft));
}

void ButtonSwitchScreen::switchScreen() {
    ScreenManager::getInstance()->switchScreen<BlackScreen>(true);
}

}  // namespace plumeo
