/*
 * Starts a purchase of lives, a share, a restore of purchases or a link to another game. The first
 * three go to GameManager, while the link is put together from the settings and opened by the
 * network manager. Two buttons replace makeButton because their pictures are files of their own
 * and not atlas frames.
 */
#include "game/src/components/buttons/ServiceButtons.h"

#include "engine/src/widgets/Menu.h"
#include "framework/src/platform/QVNetworkManager.h"
#include "framework/src/platform/Settings.h"
#include "framework/src/utils/Strings.h"
#include "game/src/components/Pieces.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/ScreenRequests.h"
#include "game/src/utils/ColorPalette.h"
#include "game/src/utils/Translation.h"

namespace plumeo {

ButtonGetEnergy::ButtonGetEnergy()
    : ButtonComponent({.atlas = DictionaryCredits::NAME_PLIST,
                       .picture = "splash/life_reload.png",
                       .place = {0.5f, 0.405f},
                       .hidesInFlight = true,
                       .handler = buyLives,
                       .handlerName = "buyLives"}) {}

void ButtonGetEnergy::buyLives() {
    // Back first, so that whatever a failed purchase opens follows the screen that the player came from.
    screenRequests().back();
    GameManager::getInstance()->buyLives();
}

// The item has to stay the menu's first child, as the base create binds the handler to that one,
// so the diamond and the labels are added after it. As children of the menu they share its scale
// and place.
engine::Menu* ButtonGetEnergy::makeButton(const char* picture) {
    engine::Menu* menu = menuAround(engine::MenuItem::fromFiles(picture, picture));
    // Positions count from the item's centre in fractions of its size: with an item 200 by 100 the
    // diamond lies at (75, -30), the figure at (50, -30) and the text at (10, -10).
    const engine::Size size = menu->getContentSize();
    auto* diamond = engine::Sprite::fromFrame(DictionaryCredits::ICON_DIAMOND);
    diamond->setScale(0.5f);
    menu->addChild(placed(diamond, size.at(0.375f, -0.3f)));
    menu->addChild(
        placed(makeLabel(translate("POPUP_NOLIFE_PAY"), 60, ColorPalette::COLOR_NAVY), size.at(0.05f, -0.1f)));
    menu->addChild(placed(makeLabel("2", 60, ColorPalette::COLOR_NAVY), size.at(0.25f, -0.3f)));
    return menu;
}

ButtonShare::ButtonShare()
    : ButtonComponent({.picture = "menu/pop_up_share.png",
                       .place = {0.5f, 0.1f},
                       .handler = [this] { share(); },
                       .handlerName = "share"}) {}

void ButtonShare::share() {
    // hidesInFlight is not set, so refresh does not show the button again; it comes back when
    // create builds a new one. That keeps it to one share for each display.
    getButton()->setVisible(false);
    GameManager::getInstance()->share();
}

engine::Label* ButtonShare::makeCaption() {
    return makeLabel(translate("LABEL_SHARE"), 60);
}

ButtonRestoreApple::ButtonRestoreApple()
    : ButtonComponent({.atlas = DictionaryComponents::NAME_PLIST,
                       .picture = "components/btn_restore.png",
                       .place = {0.3f, 0.94f},
                       .handler = restore,
                       .handlerName = "restore"}) {}

void ButtonRestoreApple::restore() {
    GameManager::getInstance()->restorePurchases();
}

ButtonMedaillonPromo::ButtonMedaillonPromo()
    : SlidingButton({.atlas = nullptr,
                     .picture = "splash/btn_promo_%s.png",
                     .place = {0.6f, 0.06f},
                     .scale = 0.75f,
                     .hidesInFlight = true,
                     .handler = goPromo,
                     .handlerName = "goPromo"}) {}

void ButtonMedaillonPromo::goPromo() {
    // The scheme is added here, so promoHost must come without one. The other values go into the
    // path and the query as they stand.
    const qv::Settings& settings = qv::settings();
    qv::QVNetworkManager::sharedManager()->openURL("http://" + settings.promoHost + "/id" + settings.promoStoreId +
                                                   "?pid=" + settings.promoPublisherId +
                                                   "&c=" + settings.promoCampaign);
}

// The name is a pattern: %s becomes 1 for the normal picture and 2 for the pressed one, so the
// files end in btn_promo_1.png and btn_promo_2.png.
engine::Menu* ButtonMedaillonPromo::makeButton(const char* picture) {
    return menuAround(engine::MenuItem::fromFiles(qv::replace(picture, "%s", "1"), qv::replace(picture, "%s", "2")));
}

}  // namespace plumeo
