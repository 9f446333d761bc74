/*
 * Makes the components and the screens once, while the main scene is being built, and hands them
 * to the layer repository and the screen manager. The main scene loads the save, calls
 * registerComponents(), then registerScreens(), and only then starts its first screen; the screens
 * depend on the components being there. A new component or screen needs its header included here
 * and an entry in the matching list.
 */
#include "game/src/core/ScreenCatalogue.h"

#include "game/src/components/SpecificNoEnergy.h"
#include "game/src/components/backgrounds/Backgrounds.h"
#include "game/src/components/backgrounds/Effects.h"
#include "game/src/components/buttons/BalanceButtons.h"
#include "game/src/components/buttons/NavigationButtons.h"
#include "game/src/components/buttons/ServiceButtons.h"
#include "game/src/components/items/ButtonsItems.h"
#include "game/src/components/labels/Captions.h"
#include "game/src/components/labels/HomeLabels.h"
#include "game/src/components/labels/LabelScoreInGame.h"
#include "game/src/components/sprites/Sprites.h"
#include "game/src/components/world/BackgroundGroundAndSky.h"
#include "game/src/components/world/GamesCollider.h"
#include "game/src/components/world/GamesScenery.h"
#include "game/src/components/world/SpecificLauncherComponent.h"
#include "game/src/data/ScreenId.h"
#include "game/src/screens/LayerRepository.h"
#include "game/src/screens/ScreenManager.h"
#include "game/src/screens/Screens.h"
#include "game/src/views/home/ScrollViewHome.h"
#include "game/src/views/missions/SpecificHudMissions.h"
#include "game/src/views/missions/SpecificMissions.h"
#include "game/src/views/packs/PackViews.h"
#include "game/src/views/settings/SpecificPopupNoInternet.h"
#include "game/src/views/settings/SpecificSettings.h"
#include "game/src/views/shop/ScrollViewShop.h"
#include "game/src/views/shop/SpecificPopupShop.h"
#include "game/src/views/social/ScrollViewFriendsInvitation.h"

namespace plumeo {

namespace {

// The fold over the comma operator makes one add() call for each type, from left to right: with
// EffectConfetti and EffectLight, the first is made and added before the second is made. Each type
// needs a constructor that takes no arguments, and an abstract type does not compile.
template <class... Components>
void addComponents() {
    (LayerRepository::getInstance()->add(engine::make<Components>()), ...);
}

// The id is a plain int, so the compiler cannot tell whether it belongs to T. The pairs in
// registerScreens() have to be matched by hand.
template <class T>
void addScreen(engine::Node* scene, int id) {
    ScreenManager::getInstance()->add(engine::make<T>(scene, id));
}

}  // namespace

// The constructors run here, before any screen has started. Work that needs a run in play belongs
// in create() or loadCache(), as in SpecificLauncherComponent.
void registerComponents() {
    addComponents<BackgroundGroundAndSky, BackgroundBlueStar, BackgroundWarFog, BackgroundWhiteBig,
                  BackgroundWhiteSmall>();
    addComponents<ButtonBack, ButtonCoins, ButtonDiamonds, ButtonGetEnergy, ButtonHome, ButtonLives, ButtonMainMenu,
                  ButtonMedaillonPromo, ButtonNext, ButtonPause, ButtonRestoreApple, ButtonShare, ButtonShop,
                  ButtonsItems, ButtonSwitchScreen>();
    addComponents<EffectConfetti, EffectLight>();
    addComponents<GamesCollider, GamesScenery>();
    addComponents<LabelBeatFriend, LabelLevel, LabelLogo, LabelMoreLive, LabelNewRecord, LabelScoreHome,
                  LabelScoreInGame>();
    addComponents<ScrollViewFriendsInvitationComponent, ScrollViewShopComponent, ScrollViewHomeComponent>();
    addComponents<SpecificBuyCreditsComponent, SpecificBuyDiamondsComponent, SpecificHudMissions,
                  SpecificLauncherComponent, SpecificMissions, SpecificNoEnergy, SpecificPopupNoInternetComponent,
                  SpecificPopupShopComponent, SpecificSettingsComponent>();
    addComponents<SpriteCreditsEarned, SpriteMissionStars, SpriteNewRecord, SpritePlumeoMission, SpritePlumeoWithCup,
                  SpritePlumeoWithoutCup>();
}

// The scene is the main scene, still in its constructor and not yet entered. A screen's
// constructor can take the pointer, but cannot count on the scene being on the stage.
void registerScreens(engine::Node* scene) {
    addScreen<BlueScreen>(scene, ScreenId::Blue);
    addScreen<BlackScreen>(scene, ScreenId::Black);
    addScreen<PopupNoInternet>(scene, ScreenId::NoInternet);
    addScreen<PopupShopItem>(scene, ScreenId::ShopItem);
    addScreen<ScreenBeatFriend>(scene, ScreenId::BeatFriend);
    addScreen<ScreenEndMission>(scene, ScreenId::EndMission);
    addScreen<ScreenFriendsInvitation>(scene, ScreenId::FriendsInvitation);
    addScreen<ScreenGame>(scene, ScreenId::Game);
    addScreen<ScreenGetCoins>(scene, ScreenId::GetCoins);
    addScreen<ScreenGetDiamonds>(scene, ScreenId::GetDiamonds);
    // The main scene starts this screen straight after the registration, so it has to be in the
    // list.
    addScreen<ScreenHomeLogo>(scene, ScreenId::HomeLogo);
    addScreen<ScreenHomeScore>(scene, ScreenId::HomeScore);
    addScreen<ScreenNewRecord>(scene, ScreenId::NewRecord);
    addScreen<ScreenNextLevel>(scene, ScreenId::NextLevel);
    addScreen<ScreenNoEnergy>(scene, ScreenId::NoEnergy);
    addScreen<ScreenSettings>(scene, ScreenId::Settings);
    addScreen<ScreenShop>(scene, ScreenId::Shop);
    addScreen<ScreenWeekResult>(scene, ScreenId::WeekResult);
}

}  // namespace plumeo
