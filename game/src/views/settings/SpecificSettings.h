#pragma once

#include "engine/src/widgets/Label.h"
#include "engine/src/widgets/MenuItem.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/views/layout/ViewComponent.h"

namespace plumeo {

/// The switches for sound, music and the social connection, and two links. The first two are the audio's volumes
/// themselves, and last as long as the process.
class SpecificSettings : public LayoutView {
public:
    static constexpr const char* kClassName = "SpecificSettingsLoader";
    static constexpr const char* kLayoutFile = "Settings";

    SpecificSettings();
    static SpecificSettings* create() { return engine::make<SpecificSettings>(); }

    void onEnter() override;
    /// Writes the captions and the title, then refreshes.
    void prepare();
    /// Shows whether and as whom the player is connected.
    void refresh() override;

    void manageSound();
    void manageMusic();
    void manageFacebook();
    void goFacebook();
    void goTwitter();
    static void manageLabel(engine::Label* label, float designSize) { setGameFont(label, designSize); }

private:
    void showVolumes();

    engine::Ref<engine::Label> pSoundLabelState, pMusicLabelState, pFacebookLabelState, pTwitterLabelState;
    engine::Ref<engine::Label> pSoundLabel, pMusicLabel, pFacebookLabel, pTwitterLabel;
    engine::Ref<engine::Label> pFacebookLabelConnectedState, pUserLabel, pSettingsTitle;
    engine::Ref<engine::MenuItem> pSoundButton, pMusicButton, pFacebookButton, pTwitterButton;
};

using SpecificSettingsLoader = ViewLoader<SpecificSettings>;

class SpecificSettingsComponent : public ViewComponent<SpecificSettings> {
public:
    SpecificSettingsComponent() : ViewComponent({DictionaryCredits::NAME_PLIST}) {}
};

}  // namespace plumeo
