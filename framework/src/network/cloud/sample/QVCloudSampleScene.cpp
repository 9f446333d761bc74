/*
 * Shows buttons for cloud and Facebook operations, and tells the login and network state by the
 * colour of two plates. The constructor creates the buttons and the indicator before it registers
 * any listener, because the listeners recolour those plates. Cloud buttons go through
 * requireConnector, while Facebook buttons pass a callback name to the shared connector and get
 * their answer through the bridge under that name. Login and logout are also heard as
 * notifications, which lead to the same refresh.
 */
#include "framework/src/network/cloud/sample/QVCloudSampleScene.h"

#include "engine/src/bridge/Bridge.h"
#include "engine/src/core/Log.h"
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Random.h"
#include "engine/src/core/Values.h"
#include "engine/src/widgets/Menu.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "framework/src/network/facebook/QVFacebookConnector.h"
#include "framework/src/platform/QVDevice.h"
#include "framework/src/platform/QVNetworkManager.h"
#include "framework/src/utils/Log.h"

namespace qv {
namespace {

using engine::Color;

// The callbacks are registered under this one group, which lets the destructor remove them all
// with a single call.
constexpr char kGroup[] = "QVCloudSampleScene";
constexpr char kLoggedIn[] = "QVCloudSampleScene::fbLoginSuccess";
constexpr char kCheckStatus[] = "QVCloudSampleScene::checkFBStatus";
constexpr char kGotFriends[] = "QVCloudSampleScene::getFriendsCallback";
constexpr char kShared[] = "QVCloudSampleScene::shareCallback";
constexpr char kInvited[] = "QVCloudSampleScene::inviteCallback";

constexpr char kRecipient[] = "sample-recipient";
constexpr char kLink[] = "https://sample.invalid/";
constexpr char kPicture[] = "https://sample.invalid/picture.png";
constexpr char kFriendFields[] = R"(["maxDistance"])";
constexpr int kSaveKeyCount = 65536;

constexpr Color kGrey = {50, 50, 50};
constexpr Color kRed = {200, 0, 0};
constexpr Color kGreen = {0, 200, 0};
constexpr Color kOnline = {100, 240, 0};
constexpr Color kOffline = {240, 100, 0};

// Points, at a screen scale of 1.
constexpr engine::Size kButtonSize = {90, 50};
// Five points more than the button in each direction, which leaves the gap between neighbours.
constexpr engine::Size kButtonPitch = {95, 55};
constexpr float kFontSize = 12;
constexpr int kButtonsPerRow = 5;

QVFacebookConnector& social() {
    return *QVFacebookConnector::sharedConnector();
}

// Returns the plate so that the caller can recolour it later; sizes and font are given in points
// and scaled to the screen here.
engine::ColorLayer* addPlate(engine::Node* node, Color color, const char* caption) {
    const float scale = QVDevice::getGLScale();
    return addSamplePlate(node, kButtonSize * scale, color, caption, kFontSize * scale);
}

void logFriends(engine::Dictionary* answer) {
    // An answer that is null or has no "result" string logs nothing.
    const auto* result = answer ? answer->get<engine::String>("result") : nullptr;
    if (result) log("=========== FRIENDS ===========\n%s\n===============================", result->getValue().c_str());
}

}  // namespace

QVCloudSampleScene::QVCloudSampleScene() {
    addButtons();
    auto* indicator = engine::make<Node>();
    // Red is only the colour until onEnter asks for the real network state.
    m_indicatorPlate = addPlate(indicator, kRed, "Connection\nstatus");
    addChild(indicator);
    listenToServices();
}

QVCloudSampleScene::~QVCloudSampleScene() {
    // The callbacks capture this scene, so they must not stay registered after it is gone.
    engine::Bridge::shared().removeCallbacks(kGroup);
}

engine::Scene* QVCloudSampleScene::scene(QVCloudConnector* connector) {
    QVCloudSampleScene* layer = create();
    // Set before the layer goes into a scene, so that onEnter already finds the connector.
    layer->setConnector(connector);
    return makeSampleScene(layer);
}

void QVCloudSampleScene::setConnector(QVCloudConnector* connector) {
    m_connector = connector;
    // Its calls answer to the connector that built them.
    m_batch.clear();
}

void QVCloudSampleScene::addButtons() {
    struct Button {
        std::string name;
        const char* caption;
        Color color;
        std::function<void()> action;
    };
    // The order of the rows is the order on screen. With five to a row, "login" at index 5 comes
    // first in the second row.
    const Button buttons[] = {
        {"sync", "Sync", kGrey, [this] { requireConnector().synchronize(); }},
        {"resetCloud", "Reset Cloud", kGrey, [this] { requireConnector(); }},
        {"forcePush", "Force Push", kGrey, [this] { requireConnector().doPush(); }},
        {"forcePull", "Force Pull", kGrey, [this] { requireConnector(); }},
        {"saveGame", "Save Game", kGrey, [this] { saveGame(); }},
        {"login", "Facebook\nLogin", kRed, [] { social().loginWithUI(true, kLoggedIn, kCheckStatus); }},
        {"logout", "Facebook\nLogout", kRed, [] { social().logout(kCheckStatus); }},
        {"performTests", "Perform Tests", kGrey, [this] { performTests(); }},
        {"getFriends", "Get Friends", kGrey, [] { social().request("me/friends", {}, "GET", kGotFriends); }},
        {"share", "Share", kGrey, [] { social().share(kLink, kPicture, "test", "test", kShared); }},
        {"invite", "Invite", kGrey, [] { social().invite("test", "test", kRecipient, kInvited); }},
    };

    auto* menu = engine::make<engine::Menu>();
    menu->setPosition(getContentSize().at(0, 1));
    addChild(menu);
    for (int index = 0; const Button& button : buttons) {
        auto* item = engine::make<engine::MenuItem>();
        // The action is copied into the lambda because the table is local and ends with this
        // function, while the menu item lives on.
        item->setAction([action = button.action](Node*) { action(); }, button.name);
        item->setAnchorPoint({0, 1});
        const int column = index % kButtonsPerRow, row = index / kButtonsPerRow;
        // The row is negated so that later rows go further down from the top edge: "login", in
        // column 0 and row 1, sits at (0, -55) times the screen scale.
        item->setPosition(kButtonPitch.at(column, -row) * QVDevice::getGLScale());
        engine::ColorLayer* plate = addPlate(item, button.color, button.caption);
        menu->addChild(item);
        // refreshLoginButton uses both members without a check, so the table must keep a row with
        // exactly this name.
        if (button.name == "login") {
            m_loginButton = item;
            m_loginPlate = plate;
        }
        ++index;
    }
}

void QVCloudSampleScene::listenToServices() {
    const auto refreshLogin = [this](Object*) { refreshLoginButton(); };

    engine::Bridge& bridge = engine::Bridge::shared();
    bridge.addCallback(kGroup, kLoggedIn, [this](Object*) {
        engine::logDebug("connected");
        refreshLoginButton();
    });
    bridge.addCallback(kGroup, kCheckStatus, refreshLogin);
    bridge.addCallback(kGroup, kGotFriends, logFriends);
    // The share and invite buttons name these callbacks, but their answers need no reaction.
    for (const char* ignored : {kShared, kInvited}) bridge.addCallback(kGroup, ignored, [](Object*) {});

    engine::NotificationCenter& center = engine::NotificationCenter::shared();
    // The scene keeps the subscriptions because their handlers point back to it.
    m_observations.push_back(
        center.observe(QVNetworkManager::kNetworkStatusChangedNotification, [this](Object*) { refreshIndicator(); }));
    m_observations.push_back(center.observe(QVFacebookConnector::kLoginDidSucceedNotification, refreshLogin));
    m_observations.push_back(center.observe(QVFacebookConnector::kDidLogoutNotification, refreshLogin));
}

void QVCloudSampleScene::onEnter() {
    Layer::onEnter();
    // The notification only reports changes, so the present state is asked for once on entering.
    refreshIndicator();
    // The login button is refreshed when the answer arrives under kCheckStatus, not here.
    social().validateToken(kCheckStatus);
    if (m_connector) m_connector->setCanShowConflictPopup(true);
}

void QVCloudSampleScene::refreshLoginButton() {
    const bool isLoggedIn = social().getIsSessionOpen();
    m_loginPlate->setColor(isLoggedIn ? kGreen : kRed);
    // The login button works only while no session is open.
    m_loginButton->setEnabled(!isLoggedIn);
}

void QVCloudSampleScene::refreshIndicator() {
    m_indicatorPlate->setColor(QVNetworkManager::getIsConnectedToNetwork() ? kOnline : kOffline);
}

// Lets the cloud buttons use the connector without a null check of their own. It is borrowed, so
// it must live as long as they can be pressed.
QVCloudConnector& QVCloudSampleScene::requireConnector() const {
    require(m_connector, "Connector is not available");
    return *m_connector;
}

void QVCloudSampleScene::saveGame() {
    QVCloudUserDataDocument* document = requireConnector().getUserDataDocument();
    // Adds or rewrites one of the keys made of 'k' and a random number, such as "k512". Even if
    // the key was there already, markProgress draws a new stamp.
    document->getUserData()['k' + std::to_string(engine::randomBelow(kSaveKeyCount))] = "key";
    document->markProgress();
    // Comes after markProgress, so that the file holds the new stamp, and counts as a local change
    // because save() bumps the version.
    document->save();
}

void QVCloudSampleScene::performTests() {
    QVCloudConnector& cloud = requireConnector();
    // The parameter is generic so that the same helper sends a single call or the whole batch.
    const auto send = [&cloud](const auto& calls, bool isSaved = false) {
        cloud.addAndProcessRequest(QVCloudConnector::createRequest(calls, isSaved));
    };
    // Read once, so that all steps of one run agree on whether the calls with a token are
    // included.
    const bool isLoggedIn = social().getIsSessionOpen();
    const std::string& token = social().getAccessToken();

    send(cloud.getHistory());
    send(cloud.getConfig());
    send(cloud.setInbox(kRecipient, R"({"message":"test"})"), true);
    send(cloud.getInbox());
    send(cloud.deleteInbox(0));
    if (isLoggedIn) send(cloud.getFriends(token, kFriendFields));
    send(cloud.sendNotification(kRecipient, "test", "test"), true);
    // Only built: sending it would post in the player's name.
    if (isLoggedIn) cloud.sendOpenGraph(token, "test", "test", "{}");
    send(QVCloudCall("test", Json::objectValue));
    send(cloud.getAppleRates());

    // The first run builds three calls when logged in and two otherwise. Later runs send the same
    // batch again until setConnector empties it.
    if (m_batch.empty()) {
        m_batch.push_back(cloud.getConfig());
        if (isLoggedIn) m_batch.push_back(cloud.getFriends(token, kFriendFields));
        m_batch.push_back(cloud.getInbox());
    }
    // Sends several calls in one request, where the steps above send one call each.
    send(m_batch);
}

}  // namespace qv
