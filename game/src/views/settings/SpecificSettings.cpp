/*
 * Runs the settings view: it binds the layout's labels and buttons, writes their texts, and
 * answers the presses. The sound and music switches keep no state of their own; they change the
 * audio volumes and are redrawn from them. The connection state and user name are read from the
 * game manager at each refresh.
 */
#include "game/src/views/settings/SpecificSettings.h"

#include "engine/src/audio/Audio.h"
#include "engine/src/scene/Sprite.h"
#include "framework/src/platform/QVNetworkManager.h"
#include "game/src/managers/GameManager.h"
#include "game/src/utils/Translation.h"

namespace plumeo {

namespace {

// Any volume but 0 counts as on: 0.4 becomes 0, and the next press gives 1, not 0.4.
float flipped(float volume) {
    return volume == 0 ? 1 : 0;
}

void showState(engine::Label& label, bool isOn) {
    label.setText(translate(isOn ? "PARAMETERS_ON" : "PARAMETERS_OFF"));
}

void showSwitch(engine::MenuItem& button, engine::Label& label, bool isOn) {
    button.setNormalImage(engine::Sprite::fromFrame(isOn ? DictionaryCredits::BUTTON_SETTINGS_ON
                                                         : DictionaryCredits::BUTTON_SETTINGS_OFF));
    showState(label, isOn);
}

}  // namespace

// The strings must match the names in the layout. Members and selectors are registered here, while
// the labels are first used in onEnter.
SpecificSettings::SpecificSettings() {
    bindMember("pSoundLabelState", pSoundLabelState);
    bindMember("pMusicLabelState", pMusicLabelState);
    bindMember("pFacebookLabelState", pFacebookLabelState);
    bindMember("pTwitterLabelState", pTwitterLabelState);
    bindMember("pFacebookLabelConnectedState", pFacebookLabelConnectedState);
    bindMember("pSoundLabel", pSoundLabel);
    bindMember("pMusicLabel", pMusicLabel);
    bindMember("pFacebookLabel", pFacebookLabel);
    bindMember("pTwitterLabel", pTwitterLabel);
    bindMember("pUserLabel", pUserLabel);
    bindMember("pSettingsTitle", pSettingsTitle);
    bindMember("pSoundButton", pSoundButton);
    bindMember("pMusicButton", pMusicButton);
    bindMember("pFacebookButton", pFacebookButton);
    bindMember("pTwitterButton", pTwitterButton);

    bindMenuSelector("soundClicked", [this](Node*) { manageSound(); });
    bindMenuSelector("musicClicked", [this](Node*) { manageMusic(); });
    bindMenuSelector("facebookAction", [this](Node*) { manageFacebook(); });
    bindMenuSelector("goFB", [this](Node*) { goFacebook(); });
    bindMenuSelector("goTW", [this](Node*) { goTwitter(); });
}

void SpecificSettings::onEnter() {
    LayoutView::onEnter();
    for (engine::Label* state :
         {pSoundLabelState, pMusicLabelState, pFacebookLabelState, pTwitterLabelState, pFacebookLabelConnectedState}) {
        manageLabel(state, 50);
    }
    for (engine::Label* caption : {pSoundLabel, pMusicLabel, pFacebookLabel, pTwitterLabel, pUserLabel}) {
        setTextSize(caption, 40);
    }
    manageLabel(pSettingsTitle, 100);
    // These two labels hold a fixed invitation to visit, not an on or off state; the connection
    // has its own label, which refresh fills.
    for (engine::Label* link : {pFacebookLabelState, pTwitterLabelState}) link->setText(translate("PARAMETERS_VISIT"));
    showVolumes();
    prepare();
}

void SpecificSettings::prepare() {
    pSoundLabel->setText(translate("LABEL_SOUNDS"));
    pMusicLabel->setText(translate("LABEL_MUSICS"));
    pFacebookLabel->setText(translate("LABEL_FACEBOOK"));
    pTwitterLabel->setText(translate("LABEL_TWITTER"));
    pSettingsTitle->setText(translate("LABEL_OPTIONS"));
    refresh();
}

// Touches just what depends on the connection, so it can run again without rewriting the captions.
// Without a connection the user label is emptied, so that no earlier name stays on show.
void SpecificSettings::refresh() {
    const GameManager& game = *GameManager::getInstance();
    const bool isConnected = game.isConnectedToFacebook();
    showState(*pFacebookLabelConnectedState, isConnected);
    pUserLabel->setText(isConnected ? game.getUserName() + " " + game.getNID() : "");
}

// Reads both volumes back from the audio, so the pictures match them on entry as well as after a
// press.
void SpecificSettings::showVolumes() {
    showSwitch(*pSoundButton, *pSoundLabelState, engine::Audio::shared().getEffectsVolume() != 0);
    showSwitch(*pMusicButton, *pMusicLabelState, engine::Audio::shared().getMusicVolume() != 0);
}

void SpecificSettings::manageSound() {
    engine::Audio::shared().setEffectsVolume(flipped(engine::Audio::shared().getEffectsVolume()));
    showVolumes();
}

void SpecificSettings::manageMusic() {
    engine::Audio::shared().setMusicVolume(flipped(engine::Audio::shared().getMusicVolume()));
    showVolumes();
}

// Only asks for the change. The label is not touched here; it follows at the next refresh, when
// the manager reports the new state.
void SpecificSettings::manageFacebook() {
    GameManager::getInstance()->switchFacebookConnection();
}

// The address comes from the translation table, so it can differ by language. The same goes for
// goTwitter.
void SpecificSettings::goFacebook() {
    qv::QVNetworkManager::sharedManager()->openURL(translate("FACEBOOK"));
}

void SpecificSettings::goTwitter() {
    qv::QVNetworkManager::sharedManager()->openURL(translate("TWITTER"));
}

}  // namespace plumeo
