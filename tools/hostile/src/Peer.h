#pragma once

#include <json/value.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "tools/service/src/Server.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace hostile {

/// How the peer departs from the development service. The default departs in nothing.
struct Misbehaviour {
    std::size_t hugeBodyBytes = 0;     ///< Every reply, whatever was asked, is a body this long.
    std::size_t hugeResultsBytes = 0;  ///< The "results" of every call is a string this long.
    std::size_t hugeTokenBytes = 0;    ///< Tokens are this much longer than real ones.
    /// The peer turns honest after this many hostile replies; negative for never.
    int hostileReplies = -1;
    int newCookiesPerReply = 0;  ///< Each under a name never used before.
    int friends = 0;             ///< When not zero, "getFriends" lists this many made-up friends.
    /// When not zero, "getFriends" lists as many made-up friends, in a brief form, as a reply of this many bytes holds.
    std::size_t friendsFillBytes = 0;
    std::string friendName;              ///< When not empty, the first name of every made-up friend.
    std::string face;                    ///< When not empty, the bytes of every friend's picture.
    bool areFriendsNewEachTime = false;  ///< Each list of made-up friends names ids never listed before.
    double pictureSeconds = 0;           ///< When not zero, each picture trickles out over this long.
    bool isTokenWithAmpersand = false;
    bool isTokenMemberEscaped = false;  ///< The login reply spells "token" with a JSON escape.
    /// When `shapedResults` is not empty, the "results" of every reply to `shapedMethod`, as JSON text.
    std::string shapedMethod;
    std::string shapedResults;
    /// When not empty, a member "padding" of every login reply, as JSON text.
    std::string loginPadding;
    /// When not zero, every reply to a request that calls `shapedMethod` is an error page of status 503, this long.
    std::size_t errorPageBytes = 0;
    /// When not null, the service says "PULL" to every check and the pulled copy gains these members, section by
    /// section: {"mission_data": {...}, ...}.
    Json::Value pulledRecords;
    /// When not null, the service says "PULL" to every check too, and the pulled copy's "progress" is this.
    Json::Value pulledProgress;
};

/// What the peer saw of the game.
struct Tally {
    int logins = 0;
    int hostileReplies = 0;
    /// Calls that the service answered without an error once the peer was honest.
    int answeredCalls = 0;
    int wholeTokens = 0;  ///< Requests that carried a token exactly as it was given.
    int cutTokens = 0;    ///< Requests that carried a token that the peer never gave.
    int cookies = 0;
    int friendLists = 0;                  ///< Replies to "getFriends" that listed made-up friends.
    std::size_t friendsReplyBytes = 0;    ///< The longest reply that held such a list.
    int friendsListed = 0;                ///< The made-up friends of that reply.
    std::map<std::string, int> pictures;  ///< Requests by friend id.
    double longestPictureSeconds = 0;     ///< That a picture's transfer lasted, the client going away included.
    int hostilePulls = 0;                 ///< Pulls answered with `pulledRecords` or `pulledProgress`.
    int errorPages = 0;                   ///< Served for `Misbehaviour::errorPageBytes`.
    int unretriedErrorPages = 0;          ///< Whose call was not sent again.
    double longestRetrySeconds = 0;       ///< From an error page to its call sent again.
    int pushes = 0;
    int emptyPushes = 0;  ///< Pushes whose "data" is not a copy: empty, missing or no JSON object.
};

/// The score, in metres, of made-up friend `index` of a list of `count`. The best is the last of the list, so that only
/// a whole list, sorted, ranks them right.
int friendScore(int index, int count);
int bestFriendScore(int count);
int worstFriendScore(int count);

/// The cloud service and the picture host on one loopback port, misbehaving as asked. It stands in front of a real
/// development service, which keeps the accounts and answers every call that the peer passes on. The tokens it hands
/// out are its own, and each holds `getSecret()`, so that a leak of any of them is found by looking for that.
class Peer {
public:
    /// Keeps the service's files in `folder`. Throws `std::runtime_error` when no port can be had.
    Peer(const std::filesystem::path& folder, const qv::Settings& settings, Misbehaviour misbehaviour);
    ~Peer();

    /// What `serviceHost`, `pictureHost` and `adHost` should be set to.
    std::string getHost() const;
    /// Text that every token holds, and that nothing the game writes or prints may hold.
    const std::string& getSecret() const { return m_secret; }
    Tally getTally() const;

private:
    void answerCloud(const httplib::Request& request, httplib::Response& response, const std::string& form);
    /// Counts a push of the copy `data`, as the form gave it.
    void countPush(const std::string& data);
    void answerPicture(const httplib::Request& request, httplib::Response& response);
    /// Sends `face` as slowly as the misbehaviour asks.
    void trickle(httplib::Response& response, std::string face);
    /// A login reply with `Misbehaviour::loginPadding` in it.
    void setPaddedLogin(httplib::Response& response, Json::Value& reply);
    /// The text of a reply shaped by `Misbehaviour::shapedResults` or `pulledRecords`, or none to answer as the
    /// service did.
    std::optional<std::string> reshapeReply(Json::Value& reply);
    void answerAnythingElse(httplib::Response& response);
    /// Notes a request that calls `Misbehaviour::shapedMethod`; true when it is to be answered with an error page.
    bool takeErrorPage(const std::string& form);
    /// True while the peer is still to misbehave, and counts the reply as hostile.
    bool takeHostileReply();
    void setCookies(httplib::Response& response);
    /// The service's own token for one of ours, or empty.
    std::string findServiceToken(const std::string& token);
    /// Ours for one of the service's, with a tail of filler this long.
    std::string makeToken(const std::string& serviceToken, std::size_t fillerLength);
    std::string forward(const std::string& path, const std::string& form) const;

    service::Server m_service;
    Misbehaviour m_misbehaviour;
    std::string m_secret;
    mutable std::mutex m_mutex;  ///< Guards what follows.
    Tally m_tally;
    struct GivenToken {
        std::string serviceToken;
        std::string tail;  ///< What follows the stem, of which only the length is kept for a filler.
        std::size_t fillerLength = 0;
    };
    std::map<std::string, GivenToken> m_givenTokens;  ///< By the stem of the token that the game was given.
    struct RefusedCall {
        std::chrono::steady_clock::time_point time;
        std::string session;  ///< The token that the call carried.
    };
    /// The calls that an error page refused and that were not sent again yet, by their form.
    std::map<std::string, RefusedCall> m_refusedCalls;
    std::atomic<bool> m_isStopping = false;
    std::unique_ptr<httplib::Server> m_http;
    int m_port = -1;
    std::thread m_thread;
};

}  // namespace hostile
