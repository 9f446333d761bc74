// The sandbox's store, social network and ads, as the framework's own bridges see them.

#include <gmock/gmock.h>

#include "engine/src/bridge/InterstitialBridge.h"
#include "engine/src/core/NotificationCenter.h"
#include "framework/src/network/billing/QVBillingManager.h"
#include "framework/src/network/facebook/QVFacebookConnector.h"
#include "framework/tests/support/FrameworkTest.h"
#include "host/src/sandbox/BillingService.h"
#include "host/src/sandbox/FacebookService.h"
#include "host/src/sandbox/InterstitialService.h"

namespace host {
namespace {

using qv::QVBillingManager;
using testing::ElementsAre;

// The fixture is itself the ad delegate, so ad outcomes, store notifications and bridge callbacks
// all end up in one list, m_events. Each test compares that whole list in order, so a surplus
// event fails it just as a missing one does.
class OnlineSandbox : public qv::FrameworkTest, public engine::InterstitialDelegate {
protected:
    void didFailToLoadInterstitial(const char*) override { m_events.push_back("failed"); }
    void didCloseInterstitial(const char*) override { m_events.push_back("closed"); }
    void didClickInterstitial(const char*) override { m_events.push_back("clicked"); }

    // The lambda copies the pointer and not the text, so `event` must outlive the subscription, as
    // a literal does. The caller keeps the returned subscription for as long as it expects events.
    engine::Subscription record(const char* notification, const char* event) {
        return engine::NotificationCenter::shared().observe(notification,
                                                            [=, this](auto*) { m_events.push_back(event); });
    }

    // Optional so that a test can restart the sandbox: emplace destroys the old one before it
    // builds the next. A service pointer taken before that is dead afterwards, which is why the
    // tests call get again each time.
    std::optional<Sandbox> m_sandbox{std::in_place};
    std::vector<std::string> m_events;
};

TEST_F(OnlineSandbox, TheStoreSellsItsTenPacksUnlessUnavailable) {
    QVBillingManager& billing = *QVBillingManager::sharedManager();
    billing.initialize();
    // The product list stays null until it has arrived, so the pointer itself is the condition.
    // The ASSERT keeps the next line from dereferencing null.
    ASSERT_TRUE(runUntil([&] { return billing.getProducts(); }));
    ASSERT_EQ(billing.getProducts()->size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const auto& pack = *billing.getProducts()->get<qv::QVBillingProduct>(i);
        // Coins come first, then diamonds, each numbered from 1: i = 4 gives "5_coins_pack_plumeo"
        // and i = 5 gives "1_diamonds_pack_plumeo".
        EXPECT_EQ(pack.getProductId(), std::to_string(i % 5 + 1) + (i < 5 ? "_coins" : "_diamonds") + "_pack_plumeo");
        EXPECT_GT(std::stoi(pack.getTitle()), 0);
    }

    const auto bought = record(QVBillingManager::kProductPurchaseSucceededNotification, "bought");
    const auto refused = record(QVBillingManager::kProductPurchaseFailedNotification, "refused");
    billing.purchase("2_coins_pack_plumeo");
    billing.purchase("the moon");
    billing.restore();
    // No frame has run yet, so the first purchase must still count as bought although the store
    // closes before its answer is awaited. The restore is expected to add no event.
    m_sandbox->get<BillingService>()->setAvailable(false);
    billing.purchase("2_coins_pack_plumeo");
    runFrames(2);
    EXPECT_THAT(m_events, ElementsAre("bought", "refused", "refused"));
}

TEST_F(OnlineSandbox, ASilentLoginWorksBetweenALoginAndALogoutAcrossRestarts) {
    qv::QVFacebookConnector& social = *qv::QVFacebookConnector::sharedConnector();
    const auto logsIn = [&](bool withUI) {
        social.loginWithUI(withUI);
        runFrames(3);
        return social.getIsSessionOpen();
    };
    // Nobody has logged in yet, so there is no session that a silent login could take up again.
    EXPECT_FALSE(logsIn(false));
    m_sandbox->get<FacebookService>()->setAvailable(false);
    EXPECT_FALSE(logsIn(true));
    m_sandbox->get<FacebookService>()->setAvailable(true);
    EXPECT_TRUE(logsIn(true));
    EXPECT_EQ(social.getFacebookId(), FacebookService::kUserId);

    // The new sandbox is offline, yet the silent login must succeed on the strength of the login
    // made in the previous one.
    m_sandbox.emplace(SandboxSettings{.offline = true});
    EXPECT_TRUE(logsIn(false));
    addBridgeCallback("test", "shared", [this](auto*) { m_events.push_back("shared"); });
    social.share("link", nullptr, nullptr, nullptr, "shared");
    social.logout(nullptr);
    // The frames run in here also give the share's callback its last chance to arrive before the
    // list is checked.
    EXPECT_FALSE(logsIn(false));
    EXPECT_THAT(m_events, ElementsAre("shared"));
}

TEST_F(OnlineSandbox, ThereIsNoAdUnlessATestSuppliesOne) {
    engine::InterstitialBridge& ads = engine::InterstitialBridge::shared();
    ads.setDelegate(this);
    ads.showInterstitial();
    // All three requests are made before a frame runs, so each must keep the outcome that was set
    // when it was made. If the outcome were read later, the last one would show up for the others
    // too.
    for (const auto outcome : {InterstitialService::Outcome::Closed, InterstitialService::Outcome::Clicked}) {
        m_sandbox->get<InterstitialService>()->setOutcome(outcome);
        ads.showInterstitial();
    }
    runFrames(2);
    EXPECT_THAT(m_events, ElementsAre("failed", "closed", "clicked"));
}

}  // namespace
}  // namespace host
