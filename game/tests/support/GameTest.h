#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/src/network/cloud/QVCloudCall.h"
#include "framework/tests/support/FrameworkTest.h"
#include "game/src/core/GameApplication.h"
#include "game/src/data/ScreenId.h"
#include "game/src/managers/GameManager.h"
#include "game/src/screens/ScreenManager.h"

namespace plumeo {

/// The real game on the built assets, without a window. The device is offline until `setConnected(true)`.
class GameTest : public qv::FrameworkTest {
protected:
    enum class Start {
        /// A new player is on the home screen.
        Booted,
        /// The test prepares the view, the language, the save or the tables, and then calls `boot`.
        Manual,
    };

    explicit GameTest(Start start = Start::Booted);
    ~GameTest() override;

    /// Launches the application and runs it through the splash and loading scenes to the home screen.
    void boot();
    /// Only the launch; no frame runs.
    void launchApplication();
    /// Puts a file of the test's own, such as "items.csv", in the place of the game's. Before `boot`.
    void writeConfig(const std::string& name, const std::string& content) const;
    /// Leaves a save with this "userData", given as JSON, for the next load to find.
    static void writeSave(const std::string& userData);
    /// The "userData" that the save file holds now.
    static Json::Value readSave();
    /// Has the cloud replace the save by this "userData".
    static void pull(const Json::Value& userData);
    static void pull(const char* userData) { pull(jsonOf(userData)); }
    /// Opens the social session, as the host does when a login of the game succeeds.
    static void logIn(const char* callback = "FacebookManager::loginSuccess", const char* token = "token");
    /// Takes the calls of that method out of the cloud queue, where they wait while offline, and answers their
    /// parameters.
    static std::vector<Json::Value> takeCloudCalls(const std::string& method);
    /// Reads `reply` with the call's callback, as the HTTP worker does, and executes the callback with what its
    /// reader made, as the cloud client does for a reply that is an object.
    static void answerCloudCall(const qv::QVCloudCall& call, std::string_view reply);

    static GameManager& game() { return *GameManager::getInstance(); }
    static ScreenManager& screens() { return *ScreenManager::getInstance(); }
    /// Runs frames until the screen with this `ScreenId` is current, and answers whether it came to be.
    bool runUntilScreen(int id, int maxFrames = 3600);

    GameApplication m_application;
};

}  // namespace plumeo
