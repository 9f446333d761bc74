/*
 * Defines the game's screens by the components that each constructor lists, leaving nearly all
 * behaviour to ScreenLayers. The order of a list matters: it is the order in which components are
 * displayed, refreshed and updated, so backgrounds come first and what must lie on top comes
 * later. A component listed by several screens is looked up in the same repository by its class.
 * Two screens also play a sound once their components are displayed.
 */
#include "game/src/screens/Screens.h"

#include "game/src/utils/Sounds.h"

namespace plumeo {

// Declarations are enough, since add uses these classes only for their id and name. A class that
// is declared here but absent from the repository still compiles, and is left out at run time.
class BackgroundBlueStar;
class BackgroundGroundAndSky;
class BackgroundWarFog;
class BackgroundWhiteBig;
class BackgroundWhiteSmall;
class ButtonBack;
class ButtonCoins;
class ButtonDiamonds;
class ButtonGetEnergy;
class ButtonHome;
class ButtonLives;
class ButtonNext;
class ButtonPause;
class ButtonRestoreApple;
class ButtonShare;
class ButtonShop;
class ButtonSwitchScreen;
class ButtonsItems;
class EffectConfetti;
class EffectLight;
class GamesCollider;
class GamesScenery;
class LabelBeatFriend;
class LabelLevel;
class LabelLogo;
class LabelMoreLive;
class LabelNewRecord;
class LabelScoreHome;
class LabelScoreInGame;
class ScrollViewFriendsInvitationComponent;
class ScrollViewHomeComponent;
class ScrollViewShopComponent;
class SpecificBuyCreditsComponent;
class SpecificBuyDiamondsComponent;
class SpecificHudMissions;
class SpecificLauncherComponent;
class SpecificMissions;
class SpecificNoEnergy;
class SpecificPopupNoInternetComponent;
class SpecificPopupShopComponent;
class SpecificSettingsComponent;
class SpecificWeekTournament;
class SpriteCreditsEarned;
class SpriteMissionStars;
class SpriteNewRecord;
class SpritePlumeoMission;
class SpritePlumeoWithCup;
class SpritePlumeoWithoutCup;

// kFullScreen is false and is passed as isPopup, so ScreenManager lets the previous screen leave
// before this one is displayed.
BlueScreen::BlueScreen(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    add<ButtonSwitchScreen, SpritePlumeoWithoutCup, LabelScoreHome>();
}

BlackScreen::BlackScreen(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    // The fog leads the list so that the button, effect and sprites lie over it.
    add<BackgroundWarFog, ButtonBack, EffectConfetti, SpriteMissionStars, SpriteNewRecord, SpritePlumeoMission,
        SpritePlumeoWithCup>();
}

// Being a popup, it is shown at once and the screen before it is only disabled, not removed. The
// fog comes first in the list, ahead of the popup's own content.
PopupNoInternet::PopupNoInternet(engine::Node* scene, int id) : ScreenLayers(scene, id, kPopup) {
    add<BackgroundWarFog, ButtonBack, SpecificPopupNoInternetComponent>();
}

PopupShopItem::PopupShopItem(engine::Node* scene, int id) : ScreenLayers(scene, id, kPopup) {
    // The light precedes the popup's main component and so lies beneath it.
    add<BackgroundWarFog, ButtonCoins, ButtonDiamonds, ButtonBack, EffectLight, SpecificPopupShopComponent>();
}

ScreenBeatFriend::ScreenBeatFriend(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    add<BackgroundBlueStar, ButtonNext, ButtonShare, EffectLight, LabelBeatFriend, SpritePlumeoWithCup>();
}

ScreenEndMission::ScreenEndMission(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    add<BackgroundBlueStar, ButtonNext, EffectLight, SpritePlumeoMission, SpecificMissions>();
}

void ScreenEndMission::display() {
    // The base call does the displaying; without it only the sound would be left. ScreenManager
    // also calls display when a popup above closes, so the sound plays again then.
    ScreenLayers::display();
    playSound("defi");
}

ScreenFriendsInvitation::ScreenFriendsInvitation(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    add<BackgroundGroundAndSky, BackgroundWhiteSmall, ButtonNext, ScrollViewFriendsInvitationComponent>();
}

ScreenGame::ScreenGame(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    // Sky, scenery and collider come before the buttons and labels, which therefore lie over the
    // playfield. The per-frame update follows the same order, so moving an entry changes both.
    add<BackgroundGroundAndSky, GamesScenery, GamesCollider, ButtonCoins, ButtonDiamonds, ButtonsItems, ButtonHome,
        ButtonPause, ButtonShop, ButtonLives, LabelScoreInGame, SpecificHudMissions, SpecificLauncherComponent>();
}

ScreenGetCoins::ScreenGetCoins(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    // ButtonCoins stands before the fog and is covered by it, while ButtonDiamonds comes after it
    // and stays on top. ScreenGetDiamonds swaps the two.
    add<BackgroundGroundAndSky, ButtonCoins, BackgroundWarFog, BackgroundWhiteSmall, SpecificBuyCreditsComponent,
        ButtonBack, ButtonDiamonds, ButtonRestoreApple, ButtonShop>();
}

ScreenGetDiamonds::ScreenGetDiamonds(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    // The reverse of ScreenGetCoins: here the diamonds button lies under the fog and the coins
    // button over it.
    add<BackgroundGroundAndSky, ButtonDiamonds, BackgroundWarFog, BackgroundWhiteSmall, SpecificBuyDiamondsComponent,
        ButtonBack, ButtonCoins, ButtonRestoreApple, ButtonShop>();
}

ScreenHomeLogo::ScreenHomeLogo(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    // Shares all its components with ScreenHomeScore except the label, but lists ButtonPause after
    // the scroll view instead of before it.
    add<BackgroundGroundAndSky, ButtonCoins, ButtonDiamonds, ButtonShop, LabelLogo, ScrollViewHomeComponent,
        ButtonPause>();
}

ScreenHomeScore::ScreenHomeScore(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    add<BackgroundGroundAndSky, ButtonCoins, ButtonDiamonds, ButtonPause, ButtonShop, LabelScoreHome,
        ScrollViewHomeComponent>();
}

ScreenNewRecord::ScreenNewRecord(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    add<BackgroundBlueStar, ButtonNext, ButtonShare, EffectConfetti, EffectLight, LabelNewRecord, SpriteNewRecord,
        SpritePlumeoWithCup>();
}

ScreenNextLevel::ScreenNextLevel(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    add<BackgroundBlueStar, ButtonBack, ButtonShare, EffectConfetti, EffectLight, LabelLevel, SpriteCreditsEarned,
        SpriteMissionStars, SpritePlumeoWithoutCup>();
}

void ScreenNextLevel::display() {
    // Displayed first and heard second, as in ScreenEndMission, and likewise repeated whenever
    // display runs again.
    ScreenLayers::display();
    playSound("lv-up");
}

ScreenNoEnergy::ScreenNoEnergy(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    // SpecificNoEnergy comes right after the background, so the buttons and the label lie over it.
    add<BackgroundBlueStar, SpecificNoEnergy, ButtonBack, ButtonGetEnergy, LabelMoreLive>();
}

ScreenSettings::ScreenSettings(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    add<BackgroundGroundAndSky, BackgroundWhiteSmall, SpecificSettingsComponent, ButtonBack>();
}

ScreenShop::ScreenShop(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    // Three backgrounds are stacked, then the scroll view, and the buttons come last so that the
    // scrolling content passes beneath them.
    add<BackgroundGroundAndSky, BackgroundWarFog, BackgroundWhiteBig, ScrollViewShopComponent, ButtonCoins,
        ButtonDiamonds, ButtonBack>();
}

// The repository is asked only once, in this constructor, so a component has to be registered
// before the screen is built in order to appear.
ScreenWeekResult::ScreenWeekResult(engine::Node* scene, int id) : ScreenLayers(scene, id, kFullScreen) {
    // The game never registers the podium, so the screen shows the first four and says, when shown, what it lacks.
    add<BackgroundBlueStar, EffectLight, ButtonNext, ButtonShare, SpecificWeekTournament>();
}

}  // namespace plumeo
