#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/src/core/Ref.h"
#include "engine/src/core/Subscription.h"
#include "engine/src/core/Worker.h"
#include "game/src/data/social/PlumeoUserData.h"

namespace engine {
class String;
}

namespace plumeo {

class SaveGame;

/// The order of the ranking: the longest distance first.
struct UserSorter {
    bool operator()(const PlumeoUserData* a, const PlumeoUserData* b) const {
        return a->getCurrentTournamentDistance() > b->getCurrentTournamentDistance();
    }
};

/// The social session, the identity it gives and the player's friends. Whenever one changes, the current screen is
/// refreshed. A friends reply is read on a worker, and the ranking changes on a later frame, in the order the replies
/// came; a reply still being read when the manager ends is dropped.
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

    /// Asks the cloud service for the friends, after a login or a check of the token if need be.
    void loadFriends();
    bool hasFriend() const { return !m_friends.empty(); }
    int getNbFriends() const { return static_cast<int>(m_friends.size()); }
    /// Null out of range.
    PlumeoUserData* getFriendAtIndex(int index) const;
    /// Waits until the replies received so far are read; the next frame ranks them.
    void waitForFriends();

private:
    void loginSuccess();
    void loginFail();
    void logoutSuccess();
    void validateTokenCallback();
    void resumeLoadingFriends();
    void friendsReceived(const engine::String& reply);

    /// The ranking: each person once, with their newest distance, the longest first and no longer than a ranking
    /// can use.
    std::vector<engine::Ref<PlumeoUserData>> m_friends;
    bool m_isFirstConnection = true;
    engine::Subscription m_friendsObservation;
    engine::Subscription m_identityObservation;
    /// The replies that the reader has yet to finish, oldest first. The main thread holds them, and the reader only
    /// reads their text, so that a long reply is neither copied nor counted on the reader's thread.
    std::deque<engine::Ref<const engine::String>> m_unreadReplies;
    /// Last, so that it stops before the ranking and the replies go.
    engine::Worker m_reader;
};

}  // namespace plumeo
