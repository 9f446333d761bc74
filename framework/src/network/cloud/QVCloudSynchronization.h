#pragma once

#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/src/core/Object.h"
#include "framework/src/network/cloud/QVCloudCall.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"

namespace qv {

/// Keeps the user-data document in step with the service's copy, on the main thread.
///
/// Who drives whom: the game calls `synchronize` at the end of its start-up, after each run, and the connector calls it
/// on a change of identity. The synchronisation then drives its `Link` (the connector): it reads the document and
/// queues its three calls, "checkSaveStatus", then "pushData" or "pullData". The connector hands each reply back to
/// the call that asked, whenever the queue gets one: requests go one at a time and a failed one is retried a second
/// later each time, so a synchronisation lasts from a frame to minutes. The service answers the check with one of four
/// words: "SYNC" ends it, "PUSH" pushes the local copy, "PULL" pulls the service's copy and adopts it, "CONFLICT"
/// pulls it. A pulled copy replaces the local one unless the local one holds progress that it lacks; the player is
/// asked only when each holds progress that the other lacks (`judgePulledCopy`). Asking is the notification
/// `kConflictNotification`; whoever shows the question posts back one of three answers, which the connector passes on:
/// keep this device's copy (`useLocalData`: pushed), take the cloud's (`useDistantData`: adopted), or close
/// (`finalize`: the next synchronisation checks and pulls afresh, and asks the player again if the copies still
/// differ). While the question stands, progress made on this device (a run that ends under it) asks it again with
/// the new figures, at the next `synchronize` or at the answer, which then does not count.
///
/// Units: dates are seconds since 1970; a document's version counts its owner's saves, and its progress stamps name
/// the player's latest progress in it (`QVCloudUserDataDocument`).
class QVCloudSynchronization {
public:
    /// What the synchronisation needs of the connector that carries its calls.
    class Link {
    public:
        /// The document held at the moment; it may be replaced between two replies.
        virtual QVCloudUserDataDocument& getSynchronizedDocument() = 0;
        /// Queues `call` as an unsaved request, first in line (behind a request in flight) or last, and works the
        /// queue.
        virtual void queueSynchronizationCall(const QVCloudCall& call, bool isFirst) = 0;

    protected:
        ~Link() = default;
    };

    /// The conflict as the player is to see it. Posted with `kConflictNotification` and
    /// `kConflictWithdrawnNotification`.
    class Conflict : public engine::Object {
    public:
        Conflict(const QVCloudSynchronization& source, std::uint32_t localTime, std::optional<std::int64_t> distantTime,
                 Json::Value localData = Json::objectValue, Json::Value distantData = Json::objectValue)
            : m_source(&source),
              m_localTime(localTime),
              m_distantTime(distantTime),
              m_localData(std::move(localData)),
              m_distantData(std::move(distantData)) {}

        /// Compared only, never called: it says which synchronisation speaks.
        const QVCloudSynchronization* getSource() const { return m_source; }
        /// Seconds since 1970: when the local copy was last saved.
        std::uint32_t getLocalTime() const { return m_localTime; }
        /// Seconds since 1970: when the pulled copy was saved, if it says so.
        std::optional<std::int64_t> getDistantTime() const { return m_distantTime; }
        /// The "userData" of each copy, for the player to see what it holds; the pulled one may be of any shape.
        const Json::Value& getLocalData() const { return m_localData; }
        const Json::Value& getDistantData() const { return m_distantData; }

    private:
        const QVCloudSynchronization* m_source;
        std::uint32_t m_localTime;
        std::optional<std::int64_t> m_distantTime;
        Json::Value m_localData;
        Json::Value m_distantData;
    };

    /// Posted, with no object, once the service's copy has replaced "userData".
    static constexpr const char* kUserDataDidPullNotification = "QVCloudConnector::kUserDataDidPullNotification";
    /// Posted with a `Conflict`: the player is to choose between the two copies. Also posted while nothing is in
    /// conflict, when asked to (`askThePlayer`).
    static constexpr const char* kConflictNotification = "QVCloudSynchronization::kConflictNotification";
    /// Posted with a `Conflict` when the question no longer stands, because the identity has changed.
    static constexpr const char* kConflictWithdrawnNotification =
        "QVCloudSynchronization::kConflictWithdrawnNotification";

    /// `appId` only goes to the debug log.
    QVCloudSynchronization(Link& link, std::string appId);

    // Each of these builds a call and queues nothing. The reply comes back here.
    QVCloudCall checkSaveStatus(int uniqueId, int version);
    QVCloudCall pushData(const std::string& text, int version);
    QVCloudCall pullData();
    /// Whether `call` is a step of a synchronisation.
    static bool isStep(const QVCloudCall& call);

    /// Asks the service how the two copies compare. Does nothing while a synchronisation is under way, but while the
    /// player is asked, asks again if this device's progress has changed since.
    void synchronize();
    /// Queues the local copy without asking first.
    void doPush();
    /// Posts `kConflictNotification` with the dates of both copies as they stand: when each copy's latest progress
    /// was saved.
    void askThePlayer();
    /// The player keeps this device's copy.
    void useLocalData();
    /// The player takes the pulled copy.
    void useDistantData();
    /// Ends the synchronisation under way; a conflict stays.
    void finalize();

    /// The service has refused `call` for good; the synchronisation must not wait for its reply.
    void stopWaitingFor(const QVCloudCall& call);
    /// Forgets every step taken on behalf of the identity that is being left, and withdraws the question.
    void abandon();

    bool getIsQueued() const { return m_isQueued; }
    bool getIsInConflict() const { return m_isInConflict; }
    /// The "results" of the last pull that held a copy, or an empty object.
    const Json::Value& getLastPulledResults() const { return m_lastPulledResults; }

    /// Bytes of compact JSON, measured exactly. A pulled copy longer than this is refused like a damaged one: a real
    /// save takes a few kilobytes.
    static constexpr std::size_t kMaxPulledCopyBytes = 64 * 1024;
    /// Arrays and objects inside one another, the copy's own included. A pulled copy that nests deeper is refused like
    /// a damaged one: a real save nests three (a mission's record in its section), and the styled writer would indent
    /// every level of a deeper one at every save.
    static constexpr int kDeepestPulledCopy = 16;
    /// Bytes. The reply to a check or a push holds a word or two numbers, and one to a pull a copy written in any
    /// form; a longer reply is abandoned as it arrives and counts as a failed call, so that a reply costs a few times
    /// what it may hold and no more.
    static constexpr std::size_t kMaxStepReplyBytes = 16 * 1024;
    static constexpr std::size_t kMaxPullReplyBytes = 2 * kMaxPulledCopyBytes;

private:
    /// The unique id and version that the service gives a copy.
    struct CopyName {
        int uniqueId;
        int version;
    };

    // Each reader runs on the HTTP worker, and its callback takes what it read.
    static std::string readWord(const compact::Value& reply);
    static std::optional<CopyName> readCopyName(const compact::Value& reply);
    /// The "results" of a reply that holds a copy within the bounds; null otherwise.
    static Json::Value readCopy(const compact::Value& reply);
    void checkSaveStatusCallback(const std::string& word);
    void pushDataCallback(const std::optional<CopyName>& name, int pushedVersion);
    void pullDataCallback(Json::Value& results);
    void adoptPulledCopy();
    /// Asks the player again if this device's progress is no longer the one shown; says whether it did.
    bool askAgainIfChanged();
    /// Ends a synchronisation that cannot go on, so that the next one asks the service afresh.
    void giveUp();
    void postConflict(const char* notification);

    Link& m_link;
    std::string m_appId;
    bool m_isQueued = false;
    bool m_isInConflict = false;
    /// A question stands, and this is the device's progress that it shows.
    bool m_isAsking = false;
    QVCloudUserDataDocument::Progress m_shownProgress;
    Json::Value m_lastPulledResults = Json::objectValue;
};

}  // namespace qv
