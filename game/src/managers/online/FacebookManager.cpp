#include "game/src/managers/online/FacebookManager.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stop_token>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/src/bridge/Bridge.h"
#include "engine/src/core/Log.h"
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Scheduler.h"
#include "engine/src/core/Values.h"
#include "engine/src/render/Text.h"
#include "framework/src/data/CompactJson.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/facebook/QVFacebookConnector.h"
#include "framework/src/platform/Settings.h"
#include "framework/src/utils/Strings.h"
#include "game/src/data/SaveGame.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/ScreenRequests.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"

namespace plumeo {

namespace {

namespace compact = qv::compact;
namespace json = qv::json;

/// The most characters of a first or a last name that are kept. A row's name box holds fewer at its smallest size, so
/// nothing that a row can show is lost, and laying out a row costs the same whatever a peer sends.
constexpr size_t kNameCharacters = 48;
/// The most bytes of UTF-8 that `kNameCharacters` characters take, and the one after them, which tells whether the
/// cut falls inside a letter.
constexpr size_t kNameBytes = 4 * (kNameCharacters + 1);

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

/// Empty, for no picture, when the id cannot be escaped.
std::string getPictureAddress(std::string id) {
    if (!qv::escapeValue(id)) return {};
    return "http://" + qv::settings().pictureHost + "/" + id + "/picture";
}

/// What tells two records of one person apart from others: the id, or for those who came without one, the names. It
/// views the strings of a record that outlives it.
struct Identity {
    std::string_view id;
    std::string_view firstName;
    std::string_view lastName;

    bool operator==(const Identity&) const = default;
};

struct IdentityHash {
    size_t operator()(const Identity& identity) const {
        const std::hash<std::string_view> hash;
        return hash(identity.id) ^ (hash(identity.firstName) * 31) ^ (hash(identity.lastName) * 961);
    }
};

using Identities = std::unordered_set<Identity, IdentityHash>;

Identity identityOf(const FriendRecord& person) {
    if (!person.id.empty()) return {person.id, {}, {}};
    return {{}, person.firstName, person.lastName};
}

void logGameData(const compact::Value& gameData) {
    engine::logDebug("%s", json::styled(compact::toJson(gameData)).c_str());
}

/// A name as a row shows it: one line, and no longer than a row can show. A peer may send a name of megabytes, or one
/// of line breaks, which would otherwise be laid out in every font size that the row tries.
std::string nameForRow(std::string_view name) {
    std::u32string characters = engine::decodeUtf8(name.substr(0, kNameBytes));
    characters.resize(engine::graphemeCut(characters, kNameCharacters));
    for (char32_t& character : characters) {
        if (character < U' ' || character == U'\x7f') character = U' ';
    }
    return engine::encodeUtf8(characters);
}

/// None for someone who has no saved game.
std::optional<FriendRecord> readFriend(const compact::Value& entry) {
    const compact::Value* savedGame = compact::object(&entry, "data");
    if (!savedGame) return std::nullopt;

    const compact::Value* facebook = compact::object(&entry, "facebook");
    const auto text = [facebook](const char* key) { return compact::getString(facebook, key).value_or(""); };
    const auto name = [facebook](const char* key) {
        return nameForRow(compact::getString(facebook, key).value_or(""));
    };
    const compact::Value* gameData = compact::object(savedGame, "game_data");
    if (gameData && engine::isDebugLogged()) logGameData(*gameData);
    const compact::Value* best = compact::object(gameData, SaveGame::CURRENT_BEST_SCORE);
    return FriendRecord{.id = text("nid"),
                        .firstName = name("firstname"),
                        .lastName = name("lastname"),
                        .distance = std::max(0, compact::getInt(best, "best_score").value_or(0))};
}

/// `known` and then the reply's people, each person once, at the place of their newest record, ranked as
/// `UserSorter` does: the known person first in a tie. Linear in the lengths apart from the sort of the reply, for a
/// reply may list a great many friends. Runs off the main thread.
std::shared_ptr<const Ranking> rank(const Ranking& known, Ranking received) {
    Identities everyone;
    std::vector<std::size_t> newest;
    for (std::size_t index = received.size(); index-- > 0;) {
        if (everyone.insert(identityOf(received[index])).second) newest.push_back(index);
    }
    std::ranges::reverse(newest);
    std::ranges::stable_sort(newest, std::greater(),
                             [&received](std::size_t index) { return received[index].distance; });
    std::vector<const FriendRecord*> kept;
    kept.reserve(known.size());
    for (const FriendRecord& person : known) {
        if (!everyone.contains(identityOf(person))) kept.push_back(&person);
    }
    Identities().swap(everyone);

    auto ranking = std::make_shared<Ranking>();
    ranking->reserve(kept.size() + newest.size());
    auto person = kept.begin();
    for (const std::size_t index : newest) {
        FriendRecord& record = received[index];
        for (; person != kept.end() && (*person)->distance >= record.distance; ++person) ranking->push_back(**person);
        ranking->push_back(std::move(record));
    }
    for (; person != kept.end(); ++person) ranking->push_back(**person);
    return ranking;
}

}  // namespace

std::optional<Ranking> FacebookManager::readFriends(const compact::Value& reply) {
    trace("friendsReceived");
    const compact::Value* results = compact::array(&reply, "results");
    engine::logDebug("FacebookManager::friendsReceived() getFriend");
    if (!results) return std::nullopt;
    Ranking received;
    received.reserve(results->Size());
    for (const compact::Value& entry : results->GetArray()) {
        if (auto person = readFriend(entry)) received.push_back(std::move(*person));
    }
    return received;
}

FacebookManager::FacebookManager()
    : m_friends(std::make_shared<const Ranking>()),
      m_mergedFriends(m_friends),
      m_friendsObservation(engine::NotificationCenter::shared().observe(
          PlumeoCloudConnector::kGetFriendsNotification, std::bind_front(&FacebookManager::friendsReceived, this))),
      // A login succeeds before the network tells who logged in, and the cloud client may hear of the new identity
      // after this manager does: the screen shows it from the next frame.
      m_identityObservation(engine::NotificationCenter::shared().observe(
          qv::QVCloudConnector::kCheckForNIDChangeNotification,
          [](engine::Object*) { engine::Scheduler::shared().post([] { screenRequests().refresh(); }); })) {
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
    screenRequests().refresh();
}

void FacebookManager::loginFail() {
    trace(__func__);
    screenRequests().refresh();
}

void FacebookManager::logoutSuccess() {
    trace(__func__);
    screenRequests().refresh();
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

void FacebookManager::friendsReceived(engine::Object* received) {
    auto* records = dynamic_cast<ReceivedFriends*>(received);
    if (!records) return;
    // The main thread only moves the records on: the merge, and the freeing of what it leaves, happen on the worker.
    m_merger.run([this, received = std::move(records->value)](const std::stop_token&) mutable -> std::function<void()> {
        // A reply that cannot be read leaves the ranking as it was.
        if (received) m_mergedFriends = rank(*m_mergedFriends, std::move(*received));
        return [this, ranking = m_mergedFriends] {
            m_friends = ranking;
            m_shownFriends.assign(ranking->size(), nullptr);
            screenRequests().refresh();
            engine::NotificationCenter::shared().post(kFriendsRankedNotification);
        };
    });
}

void FacebookManager::waitForFriends() {
    m_merger.finish();
}

PlumeoUserData* FacebookManager::getFriendAtIndex(int index) const {
    if (index < 0 || index >= getNbFriends()) return nullptr;
    engine::Ref<PlumeoUserData>& shown = m_shownFriends[index];
    if (!shown) {
        const FriendRecord& record = (*m_friends)[index];
        shown = PlumeoUserData::create(record.id, record.firstName, record.lastName, getPictureAddress(record.id));
        shown->setMaxDistance(record.distance);
        shown->setCurrentTournamentDistance(record.distance);
    }
    return shown.get();
}

}  // namespace plumeo
