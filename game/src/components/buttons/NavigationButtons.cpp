/*
 * Turns presses into requests for another screen: a fixed one, the previous one or the next in the
 * queue. The base class builds and places each button; the handlers only pass the request on to
 * screenRequests. Four of the buttons stand at kTopRight, so two of these on one screen would
 * cover each other.
 */
#include "game/src/components/buttons/NavigationButtons.h"

#include "engine/src/widgets/Menu.h"
#include "game/src/components/Pieces.h"
#include "game/src/data/ScreenId.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/ScreenRequests.h"

namespace plumeo {
namespace {

constexpr const char* kArrow = "menu/layer_next.png";
constexpr engine::Point kTopRight = {0.96f, 0.94f};

}  // namespace

ButtonBack::ButtonBack()
    : ButtonComponent({.picture = kArrow, .place = kTopRight, .handler = back, .handlerName = "back"}) {}

void ButtonBack::back() {
    screenRequests().back();
}

// The handler captures the object because m_keepInHistory is read at the press, so a value set
// after construction still counts.
ButtonNext::ButtonNext()
    : ButtonComponent({.picture = kArrow,
                       .place = kTopRight,
                       .handler = [this] { buttonNextAction(); },
                       .handlerName = "buttonNextAction"}) {}

void ButtonNext::buttonNextAction() const {
    screenRequests().next(m_keepInHistory);
}

ButtonHome::ButtonHome()
    : SlidingButton({.picture = "menu/btn_home_view.png",
                     .place = {0.95f, 0.06f},
                     .hidesInFlight = true,
                     .handler = menuHome,
                     .handlerName = "menuHome"}) {}

// If animationEnter is called again before the button has moved, slideIn finds it already at the
// hidden position and adds a move by zero, while the first move still brings it home.
engine::Layer* ButtonHome::create() {
    engine::Layer* layer = SlidingButton::create();
    // A screen reached from a popup has no enter animation. Where one does follow, its slide has no way to go.
    animationEnter();
    return layer;
}

void ButtonHome::menuHome() {
    // False leaves no way back, where ButtonMainMenu passes true for the same screen.
    screenRequests().switchScreenById(ScreenId::HomeLogo, false);
}

ButtonMainMenu::ButtonMainMenu()
    : ButtonComponent(
          {.picture = kArrow, .place = kTopRight, .handler = switchMainMenu, .handlerName = "switchMainMenu"}) {}

void ButtonMainMenu::switchMainMenu() {
    screenRequests().switchScreenById(ScreenId::HomeLogo, true);
}

ButtonPause::ButtonPause()
    : ButtonComponent({.picture = "menu/btn_pause.png",
                       .place = kTopRight,
                       .hidesInFlight = true,
                       .handler = pause,
                       .handlerName = "pause"}) {}

void ButtonPause::pause() {
    screenRequests().switchScreenById(ScreenId::Settings, true);
}

ButtonShop::ButtonShop()
    : ButtonComponent({.picture = "menu/btn_shop.png",
                       .place = {0.46f, 0.94f},
                       .hidesInFlight = true,
                       .handler = sendToShop,
                       .handlerName = "sendToShop"}) {}

void ButtonShop::sendToShop() {
    GameManager::getInstance()->goToShop();
    screenRequests().switchScreenById(ScreenId::Shop, true);
}

ButtonSwitchScreen::ButtonSwitchScreen()
    : ButtonComponent(
          {.picture = kArrow, .place = {0.5f, 0.5f}, .handler = switchScreen, .handlerName = "switchScreen"}) {}

void ButtonSwitchScreen::animationLeave(std::function<void()> onLeft) {
    // Slides at its own height towards the left; the 50 is a coordinate, not a fraction of the
    // view. slideOut runs onLeft when the move ends, which the switch waits for.
    slideOut(getButton(), {50, getButton()->getPositionY()}, 0.2f, std::move(onLeft));
}

void ButtonSwitchScreen::switchScreen() {
    screenRequests().switchScreenById(ScreenId::Black, true);
}

}  // namespace plumeo
