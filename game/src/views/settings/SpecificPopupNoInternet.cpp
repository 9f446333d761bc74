/*
 * Binds the popup's two labels by name, then sets their fonts and translated texts each time the
 * view enters the scene.
 */
#include "game/src/views/settings/SpecificPopupNoInternet.h"

#include "game/src/utils/Translation.h"

namespace plumeo {

SpecificPopupNoInternet::SpecificPopupNoInternet() {
    bindMember("pTitle", pTitle);
    bindMember("pDescription", pDescription);
}

void SpecificPopupNoInternet::onEnter() {
    LayoutView::onEnter();
    setGameFont(pTitle, 80);
    setGameFont(pDescription, 60);
    pTitle->setText(translate("NO_INTERNET_TITLE"));
    pDescription->setText(translate("NO_INTERNET_DESCRIPTION"));
}

}  // namespace plumeo
