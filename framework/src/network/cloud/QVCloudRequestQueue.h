#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "framework/src/network/cloud/QVCloudRequest.h"

namespace qv {

class QVSecureJSONDocument;

const char* boolToString(bool value);

/// The requests that wait for the service, handed out one at a time. Every change that concerns a saved request
/// rewrites the queue file, through the file writer, so the file is kept small: it holds the oldest saved requests, as
/// many as fit in `kMaxSavedRequests` and `kMaxSavedBytes`. Later saved requests still go out, but do not outlive the
/// session. A file that holds more, which only damage or editing can make, gives what fits and is first copied to
/// "<name>.damaged"; one larger than `kMaxFileBytes` is moved there unread. A request that has been handed out stays
/// at the head, and at its address, until finished.
class QVCloudRequestQueue {
public:
    using Predicate = std::function<bool(const QVCloudRequest&)>;

    /// Far more than a player can leave waiting.
    static constexpr std::size_t kMaxSavedRequests = 64;
    /// Bytes of the saved requests, as the file writes them.
    static constexpr std::size_t kMaxSavedBytes = 32 * 1024;
    /// Bytes.
    static constexpr std::size_t kMaxFileBytes = 2 * kMaxSavedBytes;

    QVCloudRequestQueue(const std::string& fileName, const std::string& key);
    ~QVCloudRequestQueue();

    /// Appends the file's requests; false when there is no file, or it was too large and has been moved to
    /// "<name>.damaged".
    bool load();
    /// Rewrites the file; false when it cannot be written (`QVSecureJSONDocument::save`). The queue is unchanged.
    bool save();

    void addRequest(const QVCloudRequest& request);
    /// At the head, or just behind it while it is handed out.
    void addRequestOnTop(const QVCloudRequest& request);
    /// Moves the first waiting request that matches to the top; false when there is none.
    bool moveRequestToTop(const Predicate& matches);
    /// Spares a request that is handed out.
    void removeWaitingRequests(const Predicate& matches);

    bool canProceedToNextRequest() const { return !m_isProcessing && !m_isPaused; }
    /// Hands the head out with a new stamp; null when there is none or the queue cannot proceed.
    QVCloudRequest* getNextRequest();
    /// Copies the head without handing it out; false when the queue is empty.
    bool getNextRequest(QVCloudRequest& out) const;
    /// The request that is handed out, or null.
    QVCloudRequest* getCurrentRequest();
    void currentRequestIsFinished() { m_isProcessing = false; }
    bool removeCurrentRequest();
    void moveCurrentRequestToEnd();

    std::size_t getSize() const { return m_requests.size(); }
    bool getIsProcessing() const { return m_isProcessing; }
    bool getIsPaused() const { return m_isPaused; }
    /// The stamp that the next hand-out gets.
    int getLastCallStamp() const { return m_lastCallStamp; }

private:
    std::list<QVCloudRequest>::iterator firstWaiting();
    void keepDamagedCopy() const;

    bool m_isProcessing = false;
    bool m_isPaused = false;
    int m_lastCallStamp;
    std::list<QVCloudRequest> m_requests;
    std::string m_path;
    std::unique_ptr<QVSecureJSONDocument> m_document;
};

}  // namespace qv
