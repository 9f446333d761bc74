#include "game/src/managers/online/FacebookManager.h"

#include <algorithm>
#include <optional>
#include <stop_token>
#include <unordered_set>

#include "engine/src/bridge/Bridge.h"
#include "engine/src/core/Log.h"
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Scheduler.h"
#include "engine/src/core/Values.h"
#include "framework/src/data/CompactJson.h"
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

namespace compact = qv::compact;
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

/// A friend as the reply gives them, in plain values that any thread may hold.
struct FriendRecord {
    std::string id;
    std::string firstName;
    std::string lastName;
    /// Metres.
    int distance = 0;
};

/// What tells two records of one person apart from others: the id, or for those who came without one, the names.
struct Identity {
    std::string id;
    std::string firstName;
    std::string lastName;

    bool operator==(const Identity&) const = default;
};

struct IdentityHash {
    size_t operator()(const Identity& identity) const {
        const std::hash<std::string> hash;
        return hash(identity.id) ^ (hash(identity.firstName) * 31) ^ (hash(identity.lastName) * 961);
    }
};

using Identities = std::unordered_set<Identity, IdentityHash>;

Identity identityOf(const std::string& id, const std::string& firstName, const std::string& lastName) {
    if (!id.empty()) return {id, {}, {}};
    return {{}, firstName, lastName};
}

Identity identityOf(const PlumeoUserData& person) {
    return identityOf(person.getFacebookId(), person.getFirstName(), person.getLastName());
}

void logGameData(const compact::Value& gameData) {
    if (const auto parsed = json::parse(compact::write(gameData)))
        engine::logDebug("%s", json::styled(*parsed).c_str());
}

/// None for someone who has no saved game.
std::optional<FriendRecord> readFriend(const compact::Value& entry) {
    const compact::Value* savedGame = compact::object(&entry, "data");
    if (!savedGame) return std::nullopt;

    const compact::Value* facebook = compact::object(&entry, "facebook");
    const auto text = [facebook](const char* key) { return compact::getString(facebook, key).value_or(""); };
    const compact::Value* gameData = compact::object(savedGame, "game_data");
    if (gameData && engine::isDebugLogged()) logGameData(*gameData);
    const compact::Value* best = compact::object(gameData, SaveGame::CURRENT_BEST_SCORE);
    return FriendRecord{.id = text("nid"),
                        .firstName = text("firstname"),
                        .lastName = text("lastname"),
                        .distance = std::max(0, compact::getInt(best, "best_score").value_or(0))};
}

/// A reply read: the best of the people it names, ranked, and who all of them are.
struct ReadReply {
    std::vector<FriendRecord> best;
    Identities everyone;
};

/// Each person once, with their newest record at its place, ranked as `UserSorter` does, and no more than a ranking
/// can use: those cut could not rank among the merged list's first `kRankedFriends` either. Linear in the reply's
/// length apart from the sort, for a reply may list a great many friends. Runs off the main thread.
ReadReply readReply(const std::string& reply, const std::stop_token& stop) {
    const std::optional<rapidjson::Document> root = compact::parse(reply);
    const compact::Value* results = root ? compact::array(&*root, "results") : nullptr;
    engine::logDebug("FacebookManager::friendsReceived() getFriend");
    if (!results) return {};
    std::vector<FriendRecord> received;
    for (const compact::Value& entry : results->GetArray()) {
        if (stop.stop_requested()) return {};
        if (auto person = readFriend(entry)) received.push_back(std::move(*person));
    }
    ReadReply read;
    for (auto person = received.rbegin(); person != received.rend(); ++person) {
        if (read.everyone.insert(identityOf(person->id, person->firstName, person->lastName)).second) {
            read.best.push_back(std::move(*person));
        }
    }
    std::reverse(read.best.begin(), read.best.end());
    std::stable_sort(read.best.begin(), read.best.end(),
                     [](const FriendRecord& a, const FriendRecord& b) { return a.distance > b.distance; });
    if (read.best.size() > kRankedFriends) read.best.resize(kRankedFriends);
    return read;
}

/// `known` and then the reply's people, each person once, at the place of their newest record, ranked and cut.
std::vector<engine::Ref<PlumeoUserData>> rank(const std::vector<engine::Ref<PlumeoUserData>>& known,
                                              const ReadReply& read) {
    std::vector<engine::Ref<PlumeoUserData>> ranked;
    ranked.reserve(known.size() + read.best.size());
    for (const auto& person : known) {
        if (!read.everyone.contains(identityOf(*person))) ranked.push_back(person);
    }
    for (const FriendRecord& record : read.best) {
        auto* person =
            PlumeoUserData::create(record.id, record.firstName, record.lastName, getPictureAddress(record.id));
        person->setMaxDistance(record.distance);
        person->setCurrentTournamentDistance(record.distance);
        ranked.emplace_back(person);
    }
    std::stable_sort(ranked.begin(), ranked.end(), UserSorter());
    if (ranked.size() > kRankedFriends) ranked.resize(kRankedFriends);
    return ranked;
}

}  // namespace

FacebookManager::FacebookManager()
    : m_friendsObservation(engine::NotificationCenter::shared().observe(
          PlumeoCloudConnector::kGetFriendsNotification,
          [this](engine::Object* reply) {
              if (const auto* text = dynamic_cast<const engine::String*>(reply)) friendsReceived(*text);
          })),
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

void FacebookManager::friendsReceived(const engine::String& reply) {
    trace(__func__);
    // The main thread neither copies a long reply, nor parses it, nor waits on the worker.
    m_unreadReplies.emplace_back(&reply);
    m_reader.run([this, text = &reply.getValue()](const std::stop_token& stop) -> std::function<void()> {
        return [this, read = readReply(*text, stop)] {
            m_unreadReplies.pop_front();
            m_friends = rank(m_friends, read);
            ScreenManager::getInstance()->refresh();
            engine::NotificationCenter::shared().post(kFriendsRankedNotification);
        };
    });
}

void FacebookManager::waitForFriends() {
    m_reader.finish();
}

PlumeoUserData* FacebookManager::getFriendAtIndex(int index) const {
    return index >= 0 && index < getNbFriends() ? m_friends[index].get() : nullptr;
}

}  // namespace plumeo
