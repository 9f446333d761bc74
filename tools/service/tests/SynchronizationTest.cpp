// The framework's connector and the service, over real HTTP. Devices are data folders that take turns.

#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>

#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Values.h"
#include "engine/src/files/Files.h"
#include "engine/src/render/Picture.h"
#include "framework/src/network/client/QVHTTPClient.h"
#include "framework/src/network/client/QVImageDownloader.h"
#include "framework/src/network/cloud/QVCloudConflictPopup.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "framework/src/platform/Settings.h"
#include "framework/tests/support/FrameworkTest.h"
#include "framework/tests/support/LoopbackServer.h"
#include "tools/service/src/Account.h"
#include "tools/service/src/Server.h"

namespace service {
namespace {

using qv::LoopbackServer;

// Ports below 1024 are reserved for privileged processes on Unix-like systems, so the draw starts
// here.
constexpr int kLowestUserPort = 1024;
// Serves twice: it bounds the draws in the fixture's constructor, and it is the least width of
// port range that `lowestEphemeralPort` accepts.
constexpr int kPortAttempts = 50;

/// The first port that the system hands out by itself to a socket that asks for none.
int lowestEphemeralPort() {
    // Stands in wherever the system file can't be opened: a stream that failed to open leaves
    // `lowest` untouched, so it keeps this value.
    constexpr int kCustomaryLowest = 32768;
    int lowest = kCustomaryLowest;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> lowest;
    // A reading that is unparsable (extraction then stores 0) or leaves too little room falls back
    // as well. The limit is 1024 + 50 = 1074, so the smallest accepted reading, 1075, still leaves
    // 51 ports to draw from, 1024 to 1074.
    return lowest > kLowestUserPort + kPortAttempts ? lowest : kCustomaryLowest;
}
using qv::QVCloudConnector;

// Runs a real service in the test process and plays one device at a time against it. A device is a
// subfolder of `m_folder`, and `use` switches to it by rebuilding the connector there. The service
// stores its accounts in a sibling folder, which `account()` reads directly, so a test can compare
// what the player sees with what the cloud holds. Replies arrive only while a test pumps frames,
// through `drain` or `runUntilAnswered`; whatever is done before that happens while the request is
// still travelling.
class Synchronization : public qv::FrameworkTest {
protected:
    /// The service listens below the ports that the system hands out, so that no connection made meanwhile, by this
    /// test or another, can take its port while it is down.
    Synchronization() {
        std::mt19937 random(std::random_device{}());
        // Both bounds of the distribution are inclusive, hence the -1 that keeps the first
        // ephemeral port out of the draw.
        std::uniform_int_distribution<int> ports(kLowestUserPort, lowestEphemeralPort() - 1);
        for (int attempt = 0; attempt < kPortAttempts && !m_service; ++attempt) {
            m_port = ports(random);
            try {
                // When the constructor of the service throws, `emplace` leaves the optional empty,
                // which is what keeps the loop drawing.
                startService();
            } catch (const std::runtime_error&) {
                // Someone else listens there: draw again.
            }
        }
        if (!m_service) throw std::runtime_error("no free port for the service");
        qv::editSettings().serviceHost = m_service->getHost();
    }

    // Reuses the same folder and port, so a service started again after `m_service.reset()` finds
    // its stored accounts and answers at the address that the connectors already know.
    void startService() { m_service.emplace(m_folder / "service", qv::settings(), m_port); }
    // Built anew at each call, so an assertion made after a synchronisation doesn't look at an
    // account object from before it.
    Account account() const { return {m_folder / "service", Account::zpidOf(kDeviceIdentifier)}; }

    /// Quits the game, and starts it on that device.
    void use(const std::string& device) {
        // The order matters: the HTTP client and the old connector are let go before the writable
        // folder moves, and the next connector is made only afterwards, so it is constructed with
        // its own device's folder in place.
        qv::QVHTTPClient::destroyInstance();
        m_connector = nullptr;
        std::filesystem::create_directories(m_folder / device);
        engine::Files::shared().setWritableFolder(m_folder / device);
        m_connector = engine::makeRef<QVCloudConnector>("7", qv::settings().appKey, QVCloudConnector::kCloudArchProd,
                                                        qv::kCloudAppPath, qv::kCloudQueueFileName, "key");
        m_connector->setCanShowConflictPopup(true);
        // Gives the cards of the popup the text that `summaries` reads back, such as "15 coins"; a
        // save without coins reads "0 coins".
        m_connector->setConflictDescriber(
            [](const Json::Value& data) { return std::to_string(data.get("coins", 0).asInt()) + " coins"; });
    }
    /// As `use`, with the bookkeeping that every start of the game saves by itself.
    void start(const std::string& device) {
        use(device);
        // Saved without `markProgress`, unlike in `earn`: the local save changes, yet it must not
        // count as play that would justify a question.
        document().getUserData()["visits"] = document().getUserData().get("visits", 0).asInt() + 1;
        document().save();
    }
    void startAndSynchronize(const std::string& device, int earnings) {
        start(device);
        // Earnings of 0 skip `earn` altogether, because it marks progress whatever the amount, and
        // the start would no longer be mere bookkeeping.
        if (earnings != 0) earn(earnings);
        synchronize();
    }
    /// As the social network tells the game that another identity is logged in.
    void logInAs(const std::string& identity) {
        const auto dictionary = engine::makeRef<engine::Dictionary>();
        dictionary->setString("id", identity);
        m_connector->checkForNIDChange(dictionary);
        drain();
    }

    /// Starts the device on a service reached through `relay`, which passes every request on and alters the reply.
    using Tampering = std::function<std::optional<LoopbackServer::Reply>(const std::string& method, bool isRelayed)>;
    void useThrough(const std::string& device, Tampering tampering) {
        m_relay.emplace([this, tampering = std::move(tampering)](const LoopbackServer::Request& request) {
            httplib::Params form;
            httplib::detail::parse_query_text(request.body, form);
            // The connector's calls are form-encoded, and the `method` field tells them apart; a
            // body without it is passed to `tampering` as an empty name.
            const auto field = form.find("method");
            const std::string method = field == form.end() ? "" : field->second;
            if (auto reply = tampering(method, false)) return *reply;
            httplib::Client service(m_service->getHost());
            const auto answer = service.Post(request.path, request.body, "application/x-www-form-urlencoded");
            if (!answer) return LoopbackServer::Reply{"", 502};
            return tampering(method, true).value_or(LoopbackServer::Reply{answer->body, answer->status});
        });
        // The relay's address is in the settings only while `start` creates the connector. That
        // connector goes on talking to the relay, while the next `use` reaches the service
        // directly again.
        qv::editSettings().serviceHost = m_relay->getHost();
        start(device);
        qv::editSettings().serviceHost = m_service->getHost();
    }

    // Dereferences the connector, so a test must have called `use`, or a helper that does,
    // beforehand.
    qv::QVCloudUserDataDocument& document() { return *m_connector->getUserDataDocument(); }
    int coins() { return document().getUserData().get("coins", 0).asInt(); }
    void earn(int amount) {
        document().getUserData()["coins"] = coins() + amount;
        // This mark is what makes the save count as play: a later pull may overwrite unmarked
        // changes, but marked ones are put to the player.
        document().markProgress();
        document().save();
    }

    void runUntilAnswered(const std::function<bool()>& condition) {
        // The comma expression finishes the transfers before each look at the condition. A failed
        // `ASSERT_TRUE` leaves only this helper: the failure is recorded and the calling test
        // carries on.
        ASSERT_TRUE(runUntil([&] { return qv::finishTransfers(), condition(); }));
    }
    // An empty queue is the sign that every request was answered. While the service is down or its
    // replies are spoiled, wait for something else with `runUntilAnswered`.
    void drain() {
        runUntilAnswered([this] { return m_connector->getqueue()->getSize() == 0; });
    }
    // Returns once the exchange is over. Tests that act while a request travels call the
    // connector's own `synchronize` and drain later.
    void synchronize() {
        m_connector->synchronize();
        drain();
    }
    // Goes through `use` and not `start`, so with earnings of 0 the device has saved nothing of
    // its own when it synchronises.
    void playAndSynchronize(const std::string& device, int earnings) {
        use(device);
        if (earnings != 0) earn(earnings);
        synchronize();
    }

    /// The phone's 15 coins are in the cloud, and the tablet, which has 110, is asked what to do.
    void provokeConflict() {
        // The phone pushes 10 and the tablet pulls them; the phone pushes 15; the tablet, still at
        // 10, earns 100 and has 110 that the cloud's 15 know nothing of. The tablet's first pull
        // was counted, so the counter is cleared for the test.
        playAndSynchronize("phone", 10);
        playAndSynchronize("tablet", 0);
        playAndSynchronize("phone", 5);
        playAndSynchronize("tablet", 100);
        m_pulls = 0;
    }

    /// As a device on the version before the stamps pushes: it changed what it knows of the cloud's copy, and carried
    /// the rest along untouched.
    void pushFromThePreviousVersion(const std::function<void(Json::Value&)>& play) {
        // Writes straight into the service's storage, without HTTP or a connector. The version
        // goes up by one as with a real push, so devices notice that the copy changed.
        Account cloud = account();
        Json::Value data = cloud.getData();
        play(data);
        cloud.push(data, cloud.getCopy().version + 1);
        ASSERT_TRUE(cloud.store());
    }
    /// As another device pushes progress of its own.
    void pushFromAnotherDevice(int earnings) {
        // Besides the coins, an entry is added to the `progress` list, which a writer without
        // stamps leaves alone. With 20, a copy of 15 coins becomes 35.
        pushFromThePreviousVersion([earnings](Json::Value& data) {
            data["coins"] = data["coins"].asInt() + earnings;
            data["progress"].append(Json::Int64{earnings});
        });
    }

    // Local card first, distant card second. It dereferences the popup, so assert that there is
    // one beforehand.
    std::string summaries() const {
        return popup()->getLocalSummaryLabel()->getText() + " | " + popup()->getDistantSummaryLabel()->getText();
    }

    // Only the last child of the scene is considered; an empty scene or another kind of node there
    // gives null. The pointer doesn't own the popup, so ask again after each tap rather than
    // keeping it.
    QVCloudConflictPopup* popup() const {
        const auto& nodes = scene().getChildren();
        return nodes.empty() ? nullptr : dynamic_cast<QVCloudConflictPopup*>(nodes.back().get());
    }

    int m_port = 0;
    // Members are destroyed in reverse order: the connector goes before the relay and the service
    // that it talks to.
    std::optional<Server> m_service;
    std::optional<LoopbackServer> m_relay;
    engine::Ref<QVCloudConnector> m_connector;
    int m_pulls = 0;
    // Declared last, so it is destroyed first, while the counter that its callback increments
    // still exists.
    engine::Subscription m_observation = engine::NotificationCenter::shared().observe(
        QVCloudConnector::kUserDataDidPullNotification, [this](auto*) { ++m_pulls; });
};

TEST_F(Synchronization, ProgressFollowsThePlayerFromDeviceToDevice) {
    use("phone");
    // Large, and full of characters that form encoding and JSON must escape, plus one that takes
    // several bytes, so a slip in either encoding would show.
    const std::string diary = std::string(20'000, 'x') + "é &=+%\"\n";
    document().getUserData()["diary"] = diary;
    earn(10);
    synchronize();

    playAndSynchronize("tablet", 0);
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(document().getUserData()["diary"], diary);
    playAndSynchronize("tablet", 5);
    playAndSynchronize("phone", 0);
    EXPECT_EQ(coins(), 15);

    // Synchronising with nothing new must leave the stored copy equal to this one, so a needless
    // push that altered it would fail the comparison below.
    const Account::Copy inStep = account().getCopy();
    for (const char* device : {"phone", "tablet"}) {
        playAndSynchronize(device, 0);
        EXPECT_EQ(coins(), 15);
        EXPECT_FALSE(m_connector->getIsSynchronizationQueued());
    }
    EXPECT_EQ(account().getCopy(), inStep);
    // One pull by the tablet for the 10 coins and one by the phone for the 15; the rounds in step
    // added none.
    EXPECT_EQ(m_pulls, 2);
}

TEST_F(Synchronization, ADeviceWithNothingNewTakesTheOtherOnesProgressWithoutAQuestion) {
    startAndSynchronize("phone", 305);
    startAndSynchronize("tablet", 0);
    EXPECT_EQ(coins(), 305);
    EXPECT_FALSE(popup());
    startAndSynchronize("tablet", 20);
    EXPECT_EQ(account().getData()["coins"], 325);

    // Its own start-up is all that the phone saved since its push.
    startAndSynchronize("phone", 0);
    EXPECT_EQ(coins(), 325);
    EXPECT_FALSE(popup());
    EXPECT_FALSE(m_connector->getIsInConflict());
    EXPECT_EQ(m_pulls, 2);
}

TEST_F(Synchronization, KeepingTheLocalSavePushesIt) {
    provokeConflict();
    ASSERT_TRUE(popup() && popup()->isTouchEnabled());
    EXPECT_EQ(summaries(), "110 coins | 15 coins");
    tap(*popup()->getUseLocalButton());
    // The popup closes on the tap itself, before the push that it triggers has been answered.
    EXPECT_FALSE(popup());
    drain();
    EXPECT_EQ(m_pulls, 0);
    EXPECT_EQ(account().getData()["coins"], 110);
    startAndSynchronize("phone", 0);
    EXPECT_EQ(coins(), 110);
    EXPECT_FALSE(popup());
}

TEST_F(Synchronization, TakingTheDistantSaveReplacesTheLocalOne) {
    provokeConflict();
    ASSERT_TRUE(popup() && popup()->isTouchEnabled());
    tap(*popup()->getUseDistantButton());
    // No drain is needed: the distant save is already at hand when the question is shown, and is
    // applied on the tap.
    EXPECT_EQ(m_pulls, 1);
    startAndSynchronize("tablet", 0);
    EXPECT_EQ(coins(), 15);
    EXPECT_FALSE(popup());
    startAndSynchronize("phone", 1);
    EXPECT_EQ(account().getData()["coins"], 16);
    EXPECT_FALSE(popup());
}

TEST_F(Synchronization, LoggingOutAndInAgainAsksNothingAndKeepsEachAccountsCopy) {
    startAndSynchronize("phone", 65);
    logInAs("friend");
    earn(100);
    synchronize();
    const Account social(m_folder / "service", Account::zpidOf("friend"));
    ASSERT_EQ(social.getData()["coins"], 165);

    // Each login meets an account whose copy is the player's own earlier save. The device's
    // account still holds 65 at first, which the local 165 grew out of, so it is brought up to
    // date without a question.
    for (const std::string identity : {kDeviceIdentifier, "friend", kDeviceIdentifier, "friend"}) {
        logInAs(identity);
        EXPECT_FALSE(popup()) << identity;
        EXPECT_EQ(coins(), 165);
    }
    EXPECT_EQ(Account(m_folder / "service", Account::zpidOf("friend")).getData()["coins"], 165);
    EXPECT_EQ(account().getData()["coins"], 165);
}

TEST_F(Synchronization, APushWhoseReplyWasLostAsksNothingAtTheNextStart) {
    startAndSynchronize("phone", 10);
    useThrough("phone", [](const std::string& method, bool isRelayed) -> std::optional<LoopbackServer::Reply> {
        // The service has stored the push by now; only its confirmation is lost, so the phone
        // can't know that its 15 coins arrived.
        if (method == "pushData" && isRelayed) return LoopbackServer::Reply{"<html>Bad gateway", 502};
        return std::nullopt;
    });
    earn(5);
    m_connector->synchronize();
    // Waits for the stored account and not for an empty queue, since each reply to the push is
    // replaced.
    runUntilAnswered([this] { return account().getData()["coins"] == 15; });

    startAndSynchronize("phone", 0);
    EXPECT_FALSE(popup());
    EXPECT_EQ(coins(), 15);
    EXPECT_FALSE(m_connector->getIsSynchronizationQueued());
}

TEST_F(Synchronization, AStalePullOverProgressNotYetPushedIsPutToThePlayer) {
    startAndSynchronize("phone", 100);
    earn(120);
    useThrough("phone", [](const std::string& method, bool isRelayed) -> std::optional<LoopbackServer::Reply> {
        // Only the status is forged, before the service sees the call. The other calls pass, so
        // the distant card shows the 100 coins really stored.
        if (method == "checkSaveStatus" && !isRelayed)
            return LoopbackServer::Reply{R"({"type":"call","results":"PULL"})"};
        return std::nullopt;
    });
    synchronize();
    ASSERT_TRUE(popup());
    EXPECT_EQ(summaries(), "220 coins | 100 coins");
    EXPECT_EQ(coins(), 220);
    EXPECT_EQ(m_pulls, 0);
    tap(*popup()->getUseLocalButton());
    drain();
    EXPECT_EQ(account().getData()["coins"], 220);
}

TEST_F(Synchronization, ACopyPushedWithoutStampsKeepsItsProgressOnEveryDevice) {
    startAndSynchronize("phone", 10);
    // The previous version began afresh on this account.
    pushFromThePreviousVersion([](Json::Value& data) { data = Json::Value(Json::objectValue), data["coins"] = 55; });
    // A device without progress of its own takes the unstamped copy, and the second start checks
    // that it isn't then overwritten.
    startAndSynchronize("tablet", 0);
    EXPECT_EQ(coins(), 55);
    startAndSynchronize("tablet", 0);
    EXPECT_EQ(account().getData()["coins"], 55);

    // The phone's 10 + 5 coins and the 55 have no common history, and the cloud's copy must stay
    // as it is until the player answers.
    startAndSynchronize("phone", 5);
    ASSERT_TRUE(popup());
    EXPECT_EQ(summaries(), "15 coins | 55 coins");
    EXPECT_EQ(account().getData()["coins"], 55);
    tap(*popup()->getUseDistantButton());
    EXPECT_EQ(coins(), 55);
}

TEST_F(Synchronization, ProgressThatAWriterWithoutStampsMadeIsWeighedLikeAnyOther) {
    startAndSynchronize("phone", 10);
    // Changes the coins but carries the stamps along as they were, so the progress has to be
    // recognised from the data itself.
    const auto earn30 = [](Json::Value& data) { data["coins"] = data["coins"].asInt() + 30; };
    pushFromThePreviousVersion(earn30);
    startAndSynchronize("phone", 5);
    ASSERT_TRUE(popup());
    EXPECT_EQ(summaries(), "15 coins | 40 coins");
    EXPECT_EQ(account().getData()["coins"], 40);
    tap(*popup()->getUseLocalButton());
    drain();
    EXPECT_EQ(account().getData()["coins"], 15);

    // When only the copy holds progress, it is taken without a question.
    pushFromThePreviousVersion(earn30);
    // The phone has only its visit to save, so the copy's 15 + 30 = 45 coins replace its own.
    startAndSynchronize("phone", 0);
    EXPECT_FALSE(popup());
    EXPECT_EQ(coins(), 45);
    // And its upkeep alone asks nothing either.
    pushFromThePreviousVersion([](Json::Value& data) { data["timestamp"] = 1; });
    // The foreign write touched nothing but a timestamp, so the phone's new coin is pushed over
    // it: 45 + 1 = 46.
    startAndSynchronize("phone", 1);
    EXPECT_FALSE(popup());
    EXPECT_EQ(account().getData()["coins"], 46);
}

TEST_F(Synchronization, ProgressMadeUnderThePopupIsShownBeforeAnAnswerCounts) {
    provokeConflict();
    ASSERT_TRUE(popup());
    EXPECT_EQ(summaries(), "110 coins | 15 coins");
    // A run ends under the popup, and asks for a synchronisation as every run does.
    earn(40);
    m_connector->synchronize();
    // No drain comes in between: the open popup refreshes its cards as soon as a synchronisation
    // is asked for.
    ASSERT_TRUE(popup());
    EXPECT_EQ(summaries(), "150 coins | 15 coins");

    // A purchase that no synchronisation follows: the answer given to the cards as they were does not count.
    earn(5);
    tap(*popup()->getUseDistantButton());
    ASSERT_TRUE(popup());
    // The tap only brought the cards up to date, from 150 to 155; the distant save wasn't applied.
    // The next tap answers what is now shown.
    EXPECT_EQ(summaries(), "155 coins | 15 coins");
    EXPECT_EQ(coins(), 155);
    EXPECT_EQ(m_pulls, 0);
    tap(*popup()->getUseLocalButton());
    drain();
    EXPECT_FALSE(popup());
    EXPECT_EQ(account().getData()["coins"], 155);
}

TEST_F(Synchronization, AQuestionAfterACloseShowsTheCopyThatTheServiceHoldsNow) {
    provokeConflict();
    ASSERT_TRUE(popup());
    tap(*popup()->getCloseMenu()->getChildren().front());
    pushFromAnotherDevice(20);

    synchronize();
    ASSERT_TRUE(popup());
    // The closed question left the conflict open, and the new one must show 15 + 20 = 35, not the
    // 15 fetched for the first.
    EXPECT_EQ(summaries(), "110 coins | 35 coins");
    tap(*popup()->getUseDistantButton());
    EXPECT_EQ(coins(), 35);
    EXPECT_EQ(m_pulls, 1);
}

TEST_F(Synchronization, ThePopupIsModalAndComesBackAfterAClose) {
    struct Game : engine::Layer {
        // Counts each touch that gets past the popup and claims it, as the incremented count
        // converts to true.
        bool onTouchBegan(const engine::Touch&) override { return ++touches; }
        int touches = 0;
    };
    auto* game = engine::make<Game>();
    game->setTouchMode(engine::TouchMode::Targeted);
    game->setTouchPriority(-1000);
    game->setTouchEnabled(true);
    scene().addChild(game);

    // The popup's dates are compared as text, so the time zone is fixed, and `tzset` makes it take
    // effect before the labels are made.
    setenv("TZ", "UTC", 1);
    tzset();
    provokeConflict();
    ASSERT_TRUE(popup() && popup()->isTouchEnabled());
    EXPECT_THAT(popup()->getLocalDateLabel()->getText(), testing::StartsWith("14/01/2026\n12:00:"));
    // A comparison of text, which orders the times correctly because both labels have the same
    // format and fall on the same day.
    EXPECT_LT(popup()->getDistantDateLabel()->getText(), popup()->getLocalDateLabel()->getText());
    tap({5, 5});
    tap(*popup()->getCloseMenu()->getChildren().front());
    EXPECT_FALSE(popup());
    EXPECT_EQ(game->touches, 0);
    EXPECT_EQ(coins(), 110);

    m_connector->synchronize();
    m_connector->synchronize();
    // A second request for a synchronisation joins the one already waiting instead of queueing
    // another.
    EXPECT_EQ(m_connector->getqueue()->getSize(), 1u);
    drain();
    ASSERT_TRUE(popup() && popup()->isTouchEnabled());
    tap(*popup()->getUseDistantButton());
    EXPECT_FALSE(popup());
    EXPECT_EQ(coins(), 15);
}

TEST_F(Synchronization, AServiceThatIsDownJunkSlowAndRestartedCostsNothing) {
    playAndSynchronize("phone", 10);
    earn(5);
    m_service.reset();
    m_connector->synchronize();
    // Watches the retry delay of the request at the head of the queue, which grows with failed
    // attempts, so reaching a given delay proves that the connector kept trying. `head` is only a
    // placeholder for `getNextRequest` to fill.
    const auto waitForAttempts = [this](int delay) {
        qv::QVCloudRequest head(qv::QVCloudRequest::kCloudRequestCall);
        runUntilAnswered(
            [&] { return m_connector->getqueue()->getNextRequest(head) && head.getProcessDelay() >= delay; });
    };
    waitForAttempts(3);
    {
        // Takes over the port of the stopped service, so the same connector now gets replies that
        // aren't JSON. The enclosing block ends its life before `startService`, which needs the
        // port back.
        LoopbackServer impostor([](const auto&) { return LoopbackServer::Reply{"<html>\xff{", 502}; }, m_port);
        waitForAttempts(5);

        // These frames would never end if one of them waited for the reply.
        impostor.setStalled(true);
        runSeconds(10);
        // The request is still in flight after ten seconds of frames: waiting for it neither
        // blocked the game nor dropped the request.
        EXPECT_TRUE(m_connector->getqueue()->getIsProcessing());
    }
    startService();
    drain();
    EXPECT_EQ(coins(), 15);
    EXPECT_EQ(account().getData()["coins"], 15);
}

TEST_F(Synchronization, PlayWhileAPullTravelsBecomesAConflict) {
    playAndSynchronize("phone", 10);
    // A save with no progress in it, such as the bookkeeping of a start, is the pulled copy's to overwrite.
    use("tablet");
    // Not drained yet, so the save below lands between the request and its reply.
    m_connector->synchronize();
    document().getUserData()["visits"] = 1;
    document().save();
    drain();
    EXPECT_EQ(coins(), 10);
    EXPECT_FALSE(popup());

    use("laptop");
    m_connector->synchronize();
    // The same timing with marked progress: the pulled 10 coins may not replace these 100, so the
    // player is asked.
    earn(100);
    drain();
    EXPECT_EQ(coins(), 100);
    EXPECT_TRUE(popup());
}

TEST_F(Synchronization, PlayWhileAPushTravelsIsPushedNextTime) {
    use("phone");
    earn(10);
    // The reply confirms only the 10 coins that were sent. The 5 earned meanwhile must remain
    // unpushed progress, for the next synchronisation to bring the cloud to 15.
    m_connector->doPush();
    earn(5);
    drain();
    synchronize();
    EXPECT_EQ(account().getData()["coins"], 15);
}

TEST_F(Synchronization, APushThatCrossedAnotherDevicesDoesNotCostThatDeviceItsSave) {
    playAndSynchronize("phone", 10);
    use("tablet");
    earn(100);
    // Pushes without first asking for the status, so the tablet overwrites the phone's 10 coins
    // unaware of them. The phone must notice that its progress is missing from the new copy and
    // ask, rather than pull.
    m_connector->doPush();
    drain();
    playAndSynchronize("phone", 0);
    EXPECT_EQ(coins(), 10);
    EXPECT_TRUE(popup());
}

TEST_F(Synchronization, SavedRequestsSurviveARestart) {
    m_service.reset();
    use("phone");
    const std::string self = Account::zpidOf(kDeviceIdentifier);
    // One request carrying two calls; the final `true` has it saved, so that it outlives the
    // connector. The next request passes `false` and is lost with the restart.
    m_connector->addAndProcessRequest(
        m_connector->createRequest({m_connector->setInbox(self, "one"), m_connector->setInbox(self, "two")}, true));
    m_connector->addAndProcessRequest(m_connector->createRequest(m_connector->setInbox(self, "unsaved"), false));
    qv::finishTransfers();

    startService();
    // The first restart delivers the two saved messages. The second checks that a delivered
    // request is gone from the saved queue, as sending it again would raise the count above 2.
    for (int restart = 0; restart < 2; ++restart) {
        use("phone");
        drain();
        EXPECT_EQ(account().getInbox().size(), 2u);
    }
}

TEST_F(Synchronization, FriendsComeWithScoresAndPictures) {
    use("phone");
    Json::Value friends;
    // Borrows the parameters that the connector builds for this call, but pairs them with a
    // callback of its own to keep the reply; `friends` is filled during the drain.
    const qv::QVCloudCall call("getFriends", m_connector->getFriends("token", "").getParams(),
                               [&](const std::string& reply) { friends = jsonOf(reply)["results"]; });
    m_connector->addAndProcessRequest(m_connector->createRequest(call, false));
    drain();

    ASSERT_GE(friends.size(), 3u);
    for (const Json::Value& person : friends) {
        EXPECT_GT(person["data"]["game_data"]["current_best_score"]["best_score"].asInt(), 0);
        const std::string id = person["facebook"]["nid"].asString();
        const std::string url = "http://" + m_service->getHost() + '/' + id + "/picture";
        // The file name is relative to the current device's writable folder, which is why the
        // picture is then looked for under "phone". Loading it proves that the download is a
        // readable image and not an error page.
        engine::makeRef<qv::QVImageDownloader>(nullptr, url, id + ".jpg")->start();
        qv::finishTransfers();
        EXPECT_TRUE(engine::Picture::load(m_folder / "phone" / (id + ".jpg")));
    }
}

}  // namespace
}  // namespace service
