/*
 * Runs the real game for a test, offline, and gives it ways to act as the player's save file, the
 * cloud and the social login. Configuration and saves are files that the game reads while it
 * starts, so a test that writes them uses a Manual start and calls boot afterwards. The cloud
 * helpers work on the connector's own document and queue, so no server takes part.
 */
#include "game/tests/support/GameTest.h"

#include "engine/src/core/NotificationCenter.h"
#include "engine/src/files/Files.h"
#include "framework/src/network/cloud/QVCloudReply.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/src/network/facebook/QVFacebookConnector.h"
#include "framework/src/platform/Settings.h"
#include "game/src/data/SaveGame.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "game/tests/support/GameState.h"

namespace plumeo {

namespace {

// Reader and writer share the game's file name and the save key in force at the call, so a test
// sees the save as the game does.
qv::QVSecureJSONDocument openSaveFile() {
    return {SaveGame::kFileName, qv::settings().saveKey};
}

}  // namespace

GameTest::GameTest(Start start) : FrameworkTest(Handshake::NotStarted) {
    // Registered before boot, so that the game already finds itself offline when it first asks.
    scriptTarget("network", [](const Json::Value&) {
        engine::Bridge::shared().answer("QVNetworkManager::updateCallback",
                                        jsonOf(R"({"isConnectedToNetwork": false})"));
    });
    if (start == Start::Booted) boot();
}

GameTest::~GameTest() {
    // Done here, ahead of the base destructor, because the framework's and the engine's state must
    // be put back after the game's.
    resetGameState();
}

void GameTest::launchApplication() {
    EXPECT_TRUE(m_application.onLaunch());
    engine::Files& files = engine::Files::shared();
    // Read after the launch and then extended, so the paths that the launch left are kept.
    std::vector<std::string> searchPaths = files.getSearchPaths();
    searchPaths.push_back(m_folder);
    files.setSearchPaths(searchPaths);
}

void GameTest::boot() {
    launchApplication();
    EXPECT_TRUE(runUntilScreen(ScreenId::HomeLogo));
}

void GameTest::writeConfig(const std::string& name, const std::string& content) const {
    std::filesystem::create_directory(m_folder / "config");
    writeFile("config/" + name, content);
}

void GameTest::writeSave(const std::string& userData) {
    auto file = openSaveFile();
    (*file.getDocument())[SaveGame::kUserDataKey] = jsonOf(userData);
    file.save();
}

Json::Value GameTest::readSave() {
    auto file = openSaveFile();
    // Opening does not read the file, so it is loaded here. A save without the key yields a null
    // value.
    file.load();
    return (*file.getDocument())[SaveGame::kUserDataKey];
}

void GameTest::pull(const Json::Value& userData) {
    qv::QVCloudUserDataDocument* document = PlumeoCloudConnector::sharedConnector()->getUserDataDocument();
    document->getUserData() = userData;
    document->save(false);
    // Posted last, so that observers find the new data already in the document.
    engine::NotificationCenter::shared().post(qv::QVCloudConnector::kUserDataDidPullNotification);
}

void GameTest::logIn(const char* callback, const char* token) {
    Json::Value login;
    login["isSessionOpen"] = true;
    login["accessToken"] = token;
    login["successCallback"] = callback;
    answer(qv::QVFacebookConnector::kLoginCallback, login);
    // The connector hands the answer on through the bridge.
    engine::Bridge::shared().deliverAnswers();
}

std::vector<Json::Value> GameTest::takeCloudCalls(const std::string& method) {
    std::vector<Json::Value> parameters;
    PlumeoCloudConnector::sharedConnector()->getqueue()->removeWaitingRequests([&](const qv::QVCloudRequest& request) {
        const std::vector<qv::QVCloudCall>& calls = request.getCalls();
        // Returning false leaves a request in the queue. One that bundles several calls stays
        // there, even if one of them has this method.
        if (calls.size() != 1 || calls.front().getMethod() != method) return false;
        parameters.push_back(calls.front().getParams());
        return true;
    });
    return parameters;
}

void GameTest::answerCloudCall(const qv::QVCloudCall& call, std::string_view reply) {
    const qv::QVCloudCallback& callback = call.getCallback();
    // The callback runs once for each answer read, and not at all when the reply yields none.
    for (const qv::QVCloudReply::Answer& answer : qv::QVCloudReply::read(reply, {callback.getReader()}).answers) {
        callback.execute(answer.result.get());
    }
}

bool GameTest::runUntilScreen(int id, int maxFrames) {
    return runUntil([id] { return screens().getCurrentScreenId() == id; }, maxFrames);
}

}  // namespace plumeo
