#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/src/core/Ref.h"
#include "engine/src/core/Subscription.h"
#include "engine/src/core/Worker.h"
#include "framework/src/data/CompactJson.h"
#include "game/src/data/social/PlumeoUserData.h"

namespace plumeo {

class SaveGame;

/// The order of the ranking: the longest distance first.
struct UserSorter {
    bool operator()(const PlumeoUserData* a, const PlumeoUserData* b) const {
        return a->getCurrentTournamentDistance() > b->getCurrentTournamentDistance();
    }
};

/// A friend as the ranking keeps them, in plain values that any thread may hold.
struct FriendRecord {
    std::string id;
    std::string firstName;
    std::string lastName;
    /// Metres.
    int distance = 0;
};

/// Every friend, each once, the longest distance first.
using Ranking = std::vector<FriendRecord>;

/// The records of a friends reply, in its order, as they go from the cloud client to the manager; none when the reply
/// could not be read. The manager takes them.
struct ReceivedFriends : engine::Object {
    explicit ReceivedFriends(std::optional<Ranking> records) : value(std::move(records)) {}
    std::optional<Ranking> value;
};

/// The social session, the identity it gives and the player's friends. Whenever one changes, the current screen is
/// refreshed. The HTTP worker reads a friends reply into records, and a worker of the manager's merges them into the
/// ranking; the ranking changes on a later frame, in the order the replies came, and records still being merged when
/// the manager ends are dropped. A friend's record becomes an object only when somebody asks for it, so that a list
/// of any length costs the frame nothing.
class FacebookManager {
public:
    /// Posted once a friends reply has changed the ranking, after the screen's refresh.
    static constexpr const char* kFriendsRankedNotification = "FacebookManager::kFriendsRankedNotification";

    FacebookManager();
    ~FacebookManager();

    /// Logs in without showing anything.
    void load();
    /// Takes the first-connection flag from the save.
    void load(SaveGame* save);
    void login();
    void logout();
    bool isSessionOpen() const;

    bool getIsFirstConnection() const { return m_isFirstConnection; }
    void setIsFirstConnection(bool isFirstConnection) { m_isFirstConnection = isFirstConnection; }

    /// Asks the cloud service for the friends, after a login or a check of the token if need be. The reply reaches
    /// the manager that exists when it is read.
    void loadFriends();
    bool hasFriend() const { return !m_friends->empty(); }
    int getNbFriends() const { return static_cast<int>(m_friends->size()); }
    /// Null out of range. Lasts until the ranking changes, unless held.
    PlumeoUserData* getFriendAtIndex(int index) const;
    /// Waits until the replies received so far are merged; the next frame ranks them.
    void waitForFriends();

    /// Runs on the HTTP worker: the records of a friends reply, with their names as a row shows them.
    static std::optional<Ranking> readFriends(const qv::compact::Value& reply);

private:
    void loginSuccess();
    void loginFail();
    void logoutSuccess();
    void validateTokenCallback();
    void resumeLoadingFriends();
    /// Takes the records that `kGetFriendsNotification` lends, a `ReceivedFriends`, and has the merger rank them.
    void friendsReceived(engine::Object* received);

    /// The friends, sorted: every person of every reply once, with their newest distance. The main thread reads it;
    /// the merger makes the next one from `m_mergedFriends`, which only it touches.
    std::shared_ptr<const Ranking> m_friends;
    std::shared_ptr<const Ranking> m_mergedFriends;
    /// The objects of the records that were asked for, by place; null for the others.
    mutable std::vector<engine::Ref<PlumeoUserData>> m_shownFriends;
    bool m_isFirstConnection = true;
    engine::Subscription m_friendsObservation;
    engine::Subscription m_identityObservation;
    /// Last, so that it stops before the ranking goes.
    engine::Worker m_merger;
};

}  // namespace plumeo
