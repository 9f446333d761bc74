#include "game/src/managers/online/FacebookManager.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <unordered_set>

#include "engine/src/bridge/Bridge.h"
#include "engine/src/core/Log.h"
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Scheduler.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/facebook/QVFacebookConnector.h"
#include "framework/src/platform/Settings.h"
#include "framework/src/utils/Strings.h"
#include "game/src/data/SaveGame.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "game/src/screens/ScreenManager.h"

namespace plumeo {

namespace {

namespace json = qv::json;

/// The longest ranking kept. Nobody scrolls through more rows, the podium and the player's place need only the first
/// three, and each row kept costs the ranking's table a little on every frame that it scrolls.
constexpr size_t kRankedFriends = 1000;

constexpr const char* kCallbackGroup = "FacebookManager";
constexpr const char* kLoginSuccess = "FacebookManager::loginSuccess";
constexpr const char* kLoginFail = "FacebookManager::loginFail";
constexpr const char* kLogoutSuccess = "FacebookManager::logoutSuccess";
constexpr const char* kValidateToken = "FacebookManager::validateTokenCallback";
constexpr const char* kLoadFriends = "FacebookManager::loadFriends";

qv::QVFacebookConnector& network() {
    return *qv::QVFacebookConnector::sharedConnector();
}

void trace(const char* method) {
    engine::logDebug("FacebookManager::%s()", method);
}

std::string getPictureAddress(std::string id) {
    qv::escapeValue(id);
    return "http://" + qv::settings().pictureHost + "/" + id + "/picture";
}

/// Null for someone who has no saved game.
PlumeoUserData* readFriend(const Json::Value& entry) {
    const Json::Value& savedGame = json::object(entry, "data");
    if (!savedGame) return nullptr;

    const auto text = [&entry](const char* key) {
        return json::get<std::string>(json::object(entry, "facebook"), key).value_or("");
    };
    auto* person =
        PlumeoUserData::create(text("nid"), text("firstname"), text("lastname"), getPictureAddress(text("nid")));

    const Json::Value& gameData = json::object(savedGame, "game_data");
    if (gameData && engine::isDebugLogged()) engine::logDebug("%s", json::styled(gameData).c_str());
    const Json::Value& best = json::object(gameData, SaveGame::CURRENT_BEST_SCORE);
    const int distance = std::max(0, json::get<int>(best, "best_score").value_or(0));
    person->setMaxDistance(distance);
    person->setCurrentTournamentDistance(distance);
    return person;
}

/// What tells two records of one person apart from others: the id, or for those who came without one, the names.
using Identity = std::tuple<std::string_view, std::string_view, std::string_view>;

struct IdentityHash {
    size_t operator()(const Identity& identity) const {
        const std::hash<std::string_view> hash;
        const auto& [id, firstName, lastName] = identity;
        return hash(id) ^ (hash(firstName) * 31) ^ (hash(lastName) * 961);
    }
};

Identity identityOf(const PlumeoUserData& person) {
    if (!person.getFacebookId().empty()) return {person.getFacebookId(), {}, {}};
    return {{}, person.getFirstName(), person.getLastName()};
}

/// `known` and then `received`, each person once, at the place of their newest record. Linear in the lengths, for a
/// reply may list a great many friends.
std::vector<engine::Ref<PlumeoUserData>> merge(const std::vector<engine::Ref<PlumeoUserData>>& known,
                                               const std::vector<PlumeoUserData*>& received) {
    std::unordered_set<Identity, IdentityHash> newer;
    std::vector<PlumeoUserData*> newest;
    for (auto person = received.rbegin(); person != received.rend(); ++person) {
        if (newer.insert(identityOf(**person)).second) newest.push_back(*person);
    }
    std::vector<engine::Ref<PlumeoUserData>> merged;
    merged.reserve(known.size() + newest.size());
    for (const auto& person : known) {
        if (!newer.contains(identityOf(*person))) merged.push_back(person);
    }
    merged.insert(merged.end(), newest.rbegin(), newest.rend());
    return merged;
}

}  // namespace

FacebookManager::FacebookManager()
    : m_friendsObservation(observeText(PlumeoCloudConnector::kGetFriendsNotification,
                                       [this](const std::string& reply) { friendsReceived(reply); })),
      // A login succeeds before the network tells who logged in, and the cloud client may hear of the new identity
      // after this manager does: the screen shows it from the next frame.
      m_identityObservation(engine::NotificationCenter::shared().observe(
          qv::QVCloudConnector::kCheckForNIDChangeNotification,
          [](engine::Object*) { engine::Scheduler::shared().post([] { ScreenManager::getInstance()->refresh(); }); })) {
    const auto answer = [this](const char* name, void (FacebookManager::*handler)()) {
        engine::Bridge::shared().addCallback(kCallbackGroup, name,
                                             [this, handler](engine::Dictionary*) { (this->*handler)(); });
    };
    answer(kLoginSuccess, &FacebookManager::loginSuccess);
    answer(kLoginFail, &FacebookManager::loginFail);
    answer(kLogoutSuccess, &FacebookManager::logoutSuccess);
    answer(kValidateToken, &FacebookManager::validateTokenCallback);
    answer(kLoadFriends, &FacebookManager::resumeLoadingFriends);
}

FacebookManager::~FacebookManager() {
    engine::Bridge::shared().removeCallbacks(kCallbackGroup);
}

void FacebookManager::load() {
    trace(__func__);
    network().loginWithUI(false, kLoginSuccess, kLoginFail);
}

void FacebookManager::load(SaveGame* save) {
    save->loadMobileData(*GameManager::getInstance());
}

void FacebookManager::login() {
    trace(__func__);
    network().loginWithUI(true, kLoginSuccess, kLoginFail);
}

void FacebookManager::logout() {
    network().logout(kLogoutSuccess);
}

bool FacebookManager::isSessionOpen() const {
    return network().getIsSessionOpen();
}

void FacebookManager::loginSuccess() {
    trace(__func__);
    GameManager::getInstance()->payFirstConnectionGift();
    ScreenManager::getInstance()->refresh();
}

void FacebookManager::loginFail() {
    trace(__func__);
    ScreenManager::getInstance()->refresh();
}

void FacebookManager::logoutSuccess() {
    trace(__func__);
    ScreenManager::getInstance()->refresh();
}

void FacebookManager::validateTokenCallback() {
    trace(__func__);
}

void FacebookManager::loadFriends() {
    trace(__func__);
    if (!isSessionOpen()) {
        network().loginWithUI(true, kLoadFriends, kLoginFail);
    } else if (network().getAccessToken().empty()) {
        network().validateToken(kLoadFriends);
    } else {
        PlumeoCloudConnector* cloud = PlumeoCloudConnector::sharedConnector();
        cloud->sendUnsaved(cloud->getFriends(network().getAccessToken(), ""));
    }
}

void FacebookManager::resumeLoadingFriends() {
    // A check of the token is answered even when it fails; asking again then would never end.
    if (isSessionOpen() && !network().getAccessToken().empty()) loadFriends();
}

void FacebookManager::friendsReceived(const std::string& reply) {
    trace(__func__);
    const Json::Value root = json::parse(reply).value_or(Json::Value());
    engine::logDebug("FacebookManager::friendsReceived() getFriend");
    std::vector<PlumeoUserData*> received;
    for (const Json::Value& entry : json::array(root, "results")) {
        if (PlumeoUserData* person = readFriend(entry)) received.push_back(person);
    }
    m_friends = merge(m_friends, received);
    std::stable_sort(m_friends.begin(), m_friends.end(), UserSorter());
    if (m_friends.size() > kRankedFriends) m_friends.resize(kRankedFriends);
    ScreenManager::getInstance()->refresh();
}

PlumeoUserData* FacebookManager::getFriendAtIndex(int index) const {
    return index >= 0 && index < getNbFriends() ? m_friends[index].get() : nullptr;
}

}  // namespace plumeo
