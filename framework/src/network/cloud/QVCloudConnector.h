#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/src/core/Object.h"
#include "engine/src/core/Subscription.h"
#include "framework/src/network/cloud/QVCloudConflictPresenter.h"
#include "framework/src/network/cloud/QVCloudReply.h"
#include "framework/src/network/cloud/QVCloudRequest.h"
#include "framework/src/network/cloud/QVCloudSynchronization.h"

namespace engine {
class Dictionary;
class String;
}  // namespace engine

namespace qv {

class QVCloudRequestQueue;
class QVCloudUserDataDocument;
class QVHTTPResponse;

inline constexpr const char* kCloudAppPath = "framework-zembrol-v2.1";
inline constexpr const char* kCloudQueueFileName = "cloudqueue.data";

/// The client of the game service. It logs in, sends queued requests one at a time and retries them until they are
/// answered. It carries the calls of a `QVCloudSynchronization`, which keeps the user-data document in step with the
/// service's copy, and a `QVCloudConflictPresenter`, which puts a conflict to the player. Main thread only.
class QVCloudConnector : public engine::Object, private QVCloudSynchronization::Link {
public:
    /// The longest reply to calls, in bytes; a longer one is abandoned as it arrives and counts as a failed request. A
    /// list of 10,000 friends takes about 1.6 MB. The HTTP worker reads a reply, so that its size costs the main thread
    /// nothing but what the call's callback does with it.
    static constexpr std::size_t kMaxReplyBytes = 4 * 1024 * 1024;
    /// Bytes. A reply to the exchange rates holds a number.
    static constexpr std::size_t kMaxRatesReplyBytes = 16 * 1024;

    enum QVCloudConnectorArch { kCloudArchDev, kCloudArchPreprod, kCloudArchProd };

    /// Posted, with no object, once the service's copy has replaced "userData".
    static constexpr const char* kUserDataDidPullNotification = QVCloudSynchronization::kUserDataDidPullNotification;
    /// Posted with the new account identifier as a `String`.
    static constexpr const char* kZPIDDidChangeNotification = "QVCloudConnector::kZPIDDidChangeNotification";
    /// Posted with the refused method's name as a `String`.
    static constexpr const char* kFBTokenInvalidNotification = "QVCloudConnector::kFBTokenInvalidNotification";
    /// Observed; see `checkForNIDChange`.
    static constexpr const char* kCheckForNIDChangeNotification = "QVCloudConnector::kCheckForNIDChangeNotification";

    static inline bool s_isLogEnabled = false;
    static bool getIsLogEnabled() { return s_isLogEnabled; }

    /// Only after the framework's start-up.
    QVCloudConnector(std::string appId, std::string apiKey, QVCloudConnectorArch arch, std::string appPath,
                     const std::string& queueFileName, const std::string& queueFileKey);
    ~QVCloudConnector() override;

    QVCloudConnectorArch getArch() const { return m_arch; }
    const std::string& getAppPath() const { return m_appPath; }
    const std::string& getAppId() const { return m_appId; }
    const std::string& getApiKey() const { return m_apiKey; }
    /// Null while logged out.
    const std::string* getToken() const { return m_token ? &*m_token : nullptr; }
    const std::string& getAuthURL() const { return m_authURL; }
    const std::string& getCallURL() const { return m_callURL; }
    QVCloudRequestQueue* getqueue() const { return m_queue.get(); }
    /// Seconds spent waiting since the last reply.
    float getTimeElapsedSinceLastRequest() const { return m_timeElapsedSinceLastRequest; }

    QVCloudUserDataDocument* getUserDataDocument() const { return m_userDataDocument.get(); }
    /// Replaces and deletes the document held so far; null changes nothing.
    void setUserDataDocument(std::unique_ptr<QVCloudUserDataDocument> document);

    static QVCloudRequest createRequest(const QVCloudCall& call, bool isSaved);
    static QVCloudRequest createRequest(const std::vector<QVCloudCall>& calls, bool isSaved);
    void addAndProcessRequest(const QVCloudRequest& request);
    /// Sends the head of the queue if its time has come, after a login if need be.
    void processQueue();
    /// SHA-1, as 40 lower-case hexadecimal digits.
    static std::string computeHash(const std::string& text);

    /// Switches to the identity in "id", "device" and "name", unless "id" is the current one.
    void checkForNIDChange(engine::Dictionary* identity);
    void sendRemoteNotificationToken(engine::String* token);

    /// What the main thread needs of a reply to `getHistory`, read on the worker.
    struct History {
        int appId = 0;
        /// The copy that the service holds.
        int uniqueId = 0;
        int version = 0;
        /// The copies that devices sent, each as its unique id and version, in the reply's order.
        std::vector<std::pair<int, int>> copies;
    };

    // Each of these builds a call and queues nothing. The reply goes to the callback of the same name.
    QVCloudCall getConfig();
    /// Its reply is read on the HTTP worker by `getFriendsReader`.
    QVCloudCall getFriends(const std::string& accessToken, const std::string& fields);
    QVCloudCall setNotificationToken(const std::string& token);
    QVCloudCall setAction(const std::string& type, const std::string& data);
    QVCloudCall setInbox(const std::string& zpid, const std::string& data);
    QVCloudCall getInbox();
    QVCloudCall deleteInbox(int index);
    QVCloudCall sendNotification(const std::string& zpid, const std::string& message, const std::string& type);
    QVCloudCall sendOpenGraph(const std::string& accessToken, const std::string& action, const std::string& object,
                              const std::string& data);
    QVCloudCall setCRM(const std::string& data);
    QVCloudCall setInsight(const std::string& action, int datetime, const std::string& data);
    QVCloudCall resetVersion();
    QVCloudCall getAppleRates(const std::optional<std::string>& currency = {});
    QVCloudCall getEuroRates(const std::optional<std::string>& currency = {},
                             const std::optional<std::string>& date = {});
    QVCloudCall getHistory();
    QVCloudCall batch(const std::string& text);
    QVCloudCall resolveConflict();

    // Each of these receives the whole reply, as compact JSON written on the worker unless it says otherwise.
    virtual void getConfigCallback(const std::string&) {}
    /// Receives what `getFriendsReader` made of the reply.
    virtual void getFriendsCallback(void*) {}
    virtual void setNotificationTokenCallback(const std::string&) {}
    virtual void setActionCallback(const std::string&) {}
    virtual void setInboxCallback(const std::string&) {}
    virtual void getInboxCallback(const std::string&) {}
    virtual void deleteInboxCallback(const std::string&) {}
    virtual void sendNotificationCallback(const std::string&) {}
    virtual void sendOpenGraphCallback(const std::string&) {}
    virtual void setCRMCallback(const std::string&) {}
    virtual void setInsightCallback(const std::string&) {}
    virtual void resetVersionCallback(const std::string&) {}
    /// The reply as the worker read it.
    virtual void getAppleRatesCallback(const Json::Value&) {}
    /// The reply as the worker read it.
    virtual void getEuroRatesCallback(const Json::Value&) {}
    /// Logs the history.
    virtual void getHistoryCallback(const History& history);

    /// Whether `reply` answers a batch; if so, appends each of its results to `replies` in order. A "results" that is
    /// no array holds none. Runs on the HTTP worker, which reads the replies.
    static bool checkBatch(const compact::Value& reply, std::vector<const compact::Value*>& replies);

    // The synchronisation of the save, which `QVCloudSynchronization` rules.
    /// Asks the service how the two copies compare, then pulls, pushes or lets the player choose. Does nothing while
    /// a synchronisation is under way, and shows the popup again while a conflict is unsettled.
    void synchronize() { m_synchronization.synchronize(); }
    /// Sends the local copy without asking first.
    void doPush() { m_synchronization.doPush(); }
    void showConflictPopup() { m_synchronization.askThePlayer(); }
    void useLocalDataToSolveConflict() { m_synchronization.useLocalData(); }
    void useDistantDataToSolveConflict() { m_synchronization.useDistantData(); }
    void finalizeSynchronization() { m_synchronization.finalize(); }

    QVCloudCall checkSaveStatus(int uniqueId, int version) {
        return m_synchronization.checkSaveStatus(uniqueId, version);
    }
    QVCloudCall pushData(const std::string& text, int version) { return m_synchronization.pushData(text, version); }
    QVCloudCall pullData() { return m_synchronization.pullData(); }

    bool getIsSynchronizationQueued() const { return m_synchronization.getIsQueued(); }
    bool getIsInConflict() const { return m_synchronization.getIsInConflict(); }
    const Json::Value& getLastPulledCloudResultsDocument() const { return m_synchronization.getLastPulledResults(); }
    bool getCanShowConflictPopup() const { return m_conflictPresenter.getCanShow(); }
    void setCanShowConflictPopup(bool canShow) { m_conflictPresenter.setCanShow(canShow); }
    /// How the popup tells what each copy holds.
    void setConflictDescriber(QVCloudConflictPresenter::Describer describer) {
        m_conflictPresenter.setDescriber(std::move(describer));
    }

protected:
    /// Reads a friends reply on the HTTP worker into what `getFriendsCallback` receives, reaching nothing but its
    /// argument: here the reply as compact JSON, a `std::string`. A list may be long: a subclass that keeps only some
    /// of each friend reads that here, and overrides both so that they agree on the type.
    virtual QVCloudReader getFriendsReader() const;

private:
    using ReplyHandler = void (QVCloudConnector::*)(const std::string&);
    using TreeHandler = void (QVCloudConnector::*)(const Json::Value&);

    QVCloudCall makeCall(const char* method, Json::Value params, ReplyHandler handler);
    /// A call whose reply the worker turns into a tree, for a reply whose bound keeps the tree small.
    QVCloudCall makeCall(const char* method, Json::Value params, TreeHandler handler);
    static History readHistory(const compact::Value& reply);
    std::string makeURL(const char* endpoint) const;

    void update(float dt);
    /// What the main thread needs of a login's reply, read on the worker.
    struct Login {
        std::optional<std::string> token;  ///< None when missing or too long to be real.
        std::optional<std::string> zpid;
    };
    static Login readLogin(const compact::Value& reply);

    void sessionAuth();
    void sessionAuthCallback(Login& login);
    void sendRequest(QVCloudRequest& request, const std::string& address);
    /// The request's signed form; nothing when a field cannot be escaped.
    std::optional<std::string> makeBody(const QVCloudRequest& request) const;
    /// For a request whose form cannot be written: a login fails as one that brings no token does, and the calls of
    /// any other end, as those that the service refuses for good do. Nothing is sent.
    void giveUpUnsendable(QVCloudRequest& request);
    /// What the log must never show, whatever names it goes by.
    std::vector<std::string> getSecrets() const;
    void requestFinished(QVHTTPResponse* response);
    /// Erases the calls that `answers` settle; true when none remains.
    bool processCallbacks(QVCloudRequest& request, const std::vector<QVCloudReply::Answer>& answers);
    /// True when the error is final, false when the call is worth another attempt.
    bool handleCallError(const QVCloudCall& call, int code);
    void proceedToNextRequest(bool succeeded);
    void resolveConflictCallback(const std::string&) {}

    QVCloudUserDataDocument& getSynchronizedDocument() override { return *m_userDataDocument; }
    void queueSynchronizationCall(const QVCloudCall& call, bool isFirst) override;
    /// Forgets every step taken on behalf of the identity that is being left.
    void abandonSynchronization();

    QVCloudConnectorArch m_arch;
    std::string m_appPath;
    std::string m_appId;
    std::string m_apiKey;
    std::optional<std::string> m_token;
    std::string m_authURL;
    std::string m_callURL;
    std::unique_ptr<QVCloudRequestQueue> m_queue;
    std::unique_ptr<QVCloudUserDataDocument> m_userDataDocument;
    float m_timeElapsedSinceLastRequest = 0;
    /// Seconds before the next login; it grows while logins end without a token.
    int m_loginDelay = 0;
    /// The request in flight speaks for an identity that has been left since.
    bool m_isReplyUnwanted = false;

    QVCloudSynchronization m_synchronization{*this, m_appId};
    QVCloudConflictPresenter m_conflictPresenter{m_synchronization};

    std::vector<engine::Subscription> m_observations;
    engine::Subscription m_frameStep;
    engine::Subscription m_offlineTimer;
};

}  // namespace qv
