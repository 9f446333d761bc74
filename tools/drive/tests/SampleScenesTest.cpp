// The demonstration scenes, against the sandbox and the development service.

#include <gmock/gmock.h>

#include "engine/src/bridge/Bridge.h"
#include "engine/tests/support/EngineTest.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/client/QVHTTPClient.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/src/network/cloud/sample/QVCloudSampleScene.h"
#include "framework/src/platform/QVDevice.h"
#include "framework/src/platform/Settings.h"
#include "framework/tests/support/FrameworkTest.h"
#include "framework/tests/support/LoopbackServer.h"
#include "game/tests/support/GameState.h"
#include "host/src/CommandLine.h"
#include "host/src/Play.h"
#include "tools/drive/src/Driver.h"
#include "tools/service/src/Account.h"
#include "tools/service/src/Server.h"

namespace drive {
namespace {

using engine::Color;
using testing::ElementsAre;

// Starts a demonstration scene as the command line would, then gives the game a development
// service that keeps its files in the test's folder. `launch` must come first, as the other
// methods use the driver without a test.
class SampleScenes : public engine::EngineTest {
protected:
    /// The HTTP client keeps its cookies in the temporary folder, so it goes before the folder does.
    ~SampleScenes() override {
        // The game goes first, then the service that it talks to, and only then is the shared
        // state reset, when neither is left to use it.
        m_driver.reset();
        m_service.reset();
        plumeo::resetGameState();
        qv::resetFrameworkState();
    }

    void launch(const char* scene) {
        const std::array arguments = {"plumeo", "--scene", scene, "--verbose", "--data-dir", m_folder.c_str()};
        // The arguments are parsed as a user's would be, but the callback puts the application
        // into a driver, which the test moves on frame by frame.
        host::runProgram({.name = "plumeo"}, arguments, [this](const host::Options& options) {
            m_driver.emplace(host::createApplication(options), options);
        });
        m_service.emplace(m_folder / "service", qv::settings());
        // The host is known only once the service exists, and is set before the five frames below
        // run.
        qv::editSettings().devServiceHost = m_service->getHost();
        m_driver.value().runFrames(5);
    }

    // For the "cloud" scene only: with another first child the cast to a reference throws
    // `std::bad_cast`.
    qv::QVCloudRequestQueue& queue() const {
        return *dynamic_cast<qv::QVCloudSampleScene&>(*scene().getChildren().front()).getConnector()->getqueue();
    }

    void waitForTheService() {
        // The comma has transfers finished before each look at the queue. A failed ASSERT_TRUE
        // leaves only this method, so the calling test still goes on to its own checks.
        ASSERT_TRUE(m_driver->runUntil([this] { return qv::finishTransfers(), queue().getSize() == 0; }));
    }

    Color loginColor() const { return m_driver->findButton("login")->getChildren().front()->getColor(); }

    std::optional<service::Server> m_service;
    std::optional<Driver> m_driver;
};

TEST_F(SampleScenes, EveryProductOfTheStoreCanBeBought) {
    launch("billing");
    for (const char* kind : {"_coins_pack_plumeo", "_diamonds_pack_plumeo"}) {
        // The ids run from "1_coins_pack_plumeo" to "5_diamonds_pack_plumeo", ten products in all.
        for (int size = 1; size <= 5; ++size) {
            const std::string id = std::to_string(size) + kind;
            m_driver->press(id);
            EXPECT_EQ(countLogLines("Purchased: " + id), 1);
        }
    }

    Json::Value method;
    // Set only after the purchases, which thus go to the target that was there before.
    engine::Bridge::shared().setTarget("billing", [&](const Json::Value& message) { method = message["method"]; });
    m_driver->press("restore");
    EXPECT_EQ(method, "restore");
}

TEST_F(SampleScenes, AnalyticsGoOutEveryFiveSeconds) {
    launch("analytics");
    std::vector<std::string> methods;
    engine::Bridge::shared().setTarget(
        "googleanalytics", [&](const Json::Value& message) { methods.push_back(message["method"].asString()); });
    // Nine seconds at 60 frames each hold one round of six calls, at the fifth second. Two more
    // seconds pass the tenth, and the second round makes twelve.
    m_driver->runFrames(9 * 60);
    EXPECT_THAT(methods, ElementsAre("sendView", "sendSocial", "setCustomDimension", "setCustomMetric",
                                     "sendTransaction", "sendEvent"));
    m_driver->runFrames(2 * 60);
    EXPECT_EQ(methods.size(), 12u);
}

TEST_F(SampleScenes, ASavedEntryReachesTheService) {
    launch("cloud");
    m_driver->press("saveGame");
    m_driver->press("sync");
    waitForTheService();

    // Read from the service's own files and not from the game, so the entry is found only if it
    // was really sent.
    const service::Account account(m_folder / "service", service::Account::zpidOf(qv::QVDevice::getDeviceIdentifier()));
    EXPECT_THAT(qv::json::compact(account.getData()), testing::ContainsRegex(R"("k[0-9]+":"key")"));
}

TEST_F(SampleScenes, TheSocialButtonsFollowTheSessionAndEveryTestCallIsAnswered) {
    launch("cloud");
    m_driver->press("login");
    EXPECT_EQ(loginColor(), (Color{0, 200, 0}));
    for (const char* button : {"getFriends", "share", "invite", "resetCloud", "forcePull", "forcePush"}) {
        m_driver->press(button);
    }
    EXPECT_EQ(countLogLines("=========== FRIENDS"), 1);
    waitForTheService();

    m_driver->press("performTests");
    // Checked before any frame runs, which shows that the wait below starts with a full queue and
    // does not pass on an empty one.
    EXPECT_EQ(queue().getSize(), 10);
    waitForTheService();

    m_driver->press("logout");
    EXPECT_EQ(loginColor(), (Color{200, 0, 0}));
    EXPECT_THAT(m_errorLines, ElementsAre());
}

}  // namespace
}  // namespace drive
