/*
 * Presses the buttons of the settings screen and checks what follows in the shared audio volumes,
 * in the pictures and texts on show, and in the requests sent to the network services. Each test
 * first enters the screen through the "pause" button. The connection test also plays the network's
 * side: it answers each request itself and runs frames before it reads the screen again.
 */
#include "engine/src/audio/Audio.h"
#include "engine/src/widgets/MenuItem.h"
#include "game/src/utils/Dictionaries.h"
#include "game/tests/components/ComponentTest.h"

namespace plumeo {
namespace {

class SettingsViewTest : public ComponentTest {
protected:
    // Judges the switch by its picture alone. The cast is unchecked, so the name must be that of a
    // menu item now on show.
    static bool looksOn(const std::string& button) {
        const auto* item = static_cast<engine::MenuItem*>(engine::findVisibleButton(button));
        return item->getPictureName() == DictionaryCredits::BUTTON_SETTINGS_ON;
    }
    // Counts labels that read exactly "On": two for music and sound, and a third while the player
    // is connected.
    static auto countOn() { return std::ranges::count(engine::getVisibleTexts(), "On"); }
};

TEST_F(SettingsViewTest, EachSwitchFlipsItsOwnVolume) {
    engine::Audio& audio = engine::Audio::shared();
    // A volume that is neither 0 nor 1: the switch must still look on, and two presses must bring
    // the music to 1, not back to 0.3.
    audio.setMusicVolume(0.3f);
    ASSERT_EQ(screenAfter("pause"), ScreenId::Settings);
    EXPECT_TRUE(looksOn("musicClicked"));
    EXPECT_EQ(countOn(), 2);

    press("musicClicked");
    EXPECT_EQ(audio.getMusicVolume(), 0);
    EXPECT_EQ(audio.getEffectsVolume(), 1);
    EXPECT_FALSE(looksOn("musicClicked"));
    EXPECT_EQ(countOn(), 1);

    press("musicClicked");
    press("soundClicked");
    EXPECT_EQ(audio.getMusicVolume(), 1);
    EXPECT_EQ(audio.getEffectsVolume(), 0);

    // A second entry shows that the pictures follow the volumes and not only the presses.
    screenAfter("back");
    screenAfter("pause");
    EXPECT_TRUE(looksOn("musicClicked"));
    EXPECT_FALSE(looksOn("soundClicked"));
    EXPECT_THAT(m_errorLines, testing::IsEmpty());
}

TEST_F(SettingsViewTest, TheConnectionSwitchLogsInAndOutAndSaysWhoIsConnected) {
    screenAfter("pause");
    // The second round proves that a logout leaves nothing behind that would spoil the next login.
    for (int login = 0; login < 2; ++login) {
        SCOPED_TRACE(login);
        press("facebookAction");
        EXPECT_EQ(sentTo("facebook", "loginWithUI").back()["isWithUI"], true);
        logIn();
        runFrames();
        // The network tells who logged in only after the login has succeeded.
        answer("QVFacebookConnector::requestMeCallback",
               jsonOf(R"({"result": "{\"id\": \"42\", \"name\": \"Robin\"}"})"));
        runFrames();
        EXPECT_EQ(countOn(), 3);
        EXPECT_TRUE(showsText("Robin 42"));

        press("facebookAction");
        // Requests pile up over the rounds, so round 0 expects one logout and round 1 expects two.
        ASSERT_EQ(sentTo("facebook", "logout").size(), login + 1u);
        answer("QVFacebookConnector::logoutCallback", sentTo("facebook", "logout").back());
        runFrames();
        EXPECT_EQ(countOn(), 2);
        EXPECT_FALSE(showsText("Robin 42"));
    }
}

TEST_F(SettingsViewTest, TheLinksOpenTheirPages) {
    screenAfter("pause");
    press("goFB");
    press("goTW");
    const std::vector<Json::Value> opened = sentTo("network", "openURL");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_THAT(opened[0]["url"].asString(), testing::EndsWith("/community"));
    EXPECT_THAT(opened[1]["url"].asString(), testing::EndsWith("/news"));
}

}  // namespace
}  // namespace plumeo
