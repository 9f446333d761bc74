/*
 * Gives each screen a class of its own, because ScreenManager registers and finds screens by class
 * and keeps just the first of each. Whether a screen is a popup is settled by its constructor's
 * definition, so the creator supplies only the scene and the id.
 */
#pragma once

#include "game/src/screens/ScreenLayers.h"

namespace plumeo {

// The screens of the game. Each is little more than the list of components in its constructor.

class BlueScreen : public ScreenLayers {
public:
    // The id leads back to the class when a screen is asked for by number. Among registered
    // screens it must be unique, as a later one with the same id takes over the entry.
    BlueScreen(engine::Node* scene, int id);
};

class BlackScreen : public ScreenLayers {
public:
    BlackScreen(engine::Node* scene, int id);
};

// One of the two popups here, with PopupShopItem; ScreenManager keeps both out of the history.
class PopupNoInternet : public ScreenLayers {
public:
    PopupNoInternet(engine::Node* scene, int id);
};

class PopupShopItem : public ScreenLayers {
public:
    PopupShopItem(engine::Node* scene, int id);
};

class ScreenBeatFriend : public ScreenLayers {
public:
    ScreenBeatFriend(engine::Node* scene, int id);
};

class ScreenEndMission : public ScreenLayers {
public:
    ScreenEndMission(engine::Node* scene, int id);

    // Has to call ScreenLayers::display, which puts the components into the scene.
    void display() override;
};

class ScreenFriendsInvitation : public ScreenLayers {
public:
    ScreenFriendsInvitation(engine::Node* scene, int id);
};

class ScreenGame : public ScreenLayers {
public:
    ScreenGame(engine::Node* scene, int id);
};

class ScreenGetCoins : public ScreenLayers {
public:
    ScreenGetCoins(engine::Node* scene, int id);
};

class ScreenGetDiamonds : public ScreenLayers {
public:
    ScreenGetDiamonds(engine::Node* scene, int id);
};

class ScreenHomeLogo : public ScreenLayers {
public:
    ScreenHomeLogo(engine::Node* scene, int id);
};

class ScreenHomeScore : public ScreenLayers {
public:
    ScreenHomeScore(engine::Node* scene, int id);
};

class ScreenNewRecord : public ScreenLayers {
public:
    ScreenNewRecord(engine::Node* scene, int id);
};

class ScreenNextLevel : public ScreenLayers {
public:
    ScreenNextLevel(engine::Node* scene, int id);

    // Extends the base display with a sound, under the same rule as in ScreenEndMission.
    void display() override;
};

class ScreenNoEnergy : public ScreenLayers {
public:
    ScreenNoEnergy(engine::Node* scene, int id);
};

class ScreenSettings : public ScreenLayers {
public:
    ScreenSettings(engine::Node* scene, int id);
};

class ScreenShop : public ScreenLayers {
public:
    ScreenShop(engine::Node* scene, int id);
};

class ScreenWeekResult : public ScreenLayers {
public:
    ScreenWeekResult(engine::Node* scene, int id);
};

}  // namespace plumeo
