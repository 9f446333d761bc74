#include "framework/src/network/cloud/QVCloudRequestQueue.h"

#include <algorithm>
#include <filesystem>

#include "engine/src/core/Clock.h"
#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"
#include "framework/src/data/Json.h"
#include "framework/src/data/QVSecureJSONDocument.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/cloud/QVCloudLog.h"
#include "framework/src/utils/Log.h"

namespace qv {

namespace {

struct StoredFlag {
    const char* key;
    bool (QVCloudRequest::*get)() const;
    void (QVCloudRequest::*set)(bool);
};

constexpr StoredFlag kStoredFlags[] = {
    {"MoveToEndOnHTTPError", &QVCloudRequest::getMoveToEndOnHTTPError, &QVCloudRequest::setMoveToEndOnHTTPError},
    {"MoveToEndOnBadResponseError", &QVCloudRequest::getMoveToEndOnBadResponseError,
     &QVCloudRequest::setMoveToEndOnBadResponseError},
    {"MoveToEndOnResponseParsingError", &QVCloudRequest::getMoveToEndOnResponseParsingError,
     &QVCloudRequest::setMoveToEndOnResponseParsingError},
};

QVCloudRequest readRequest(const Json::Value& entry) {
    QVCloudRequest request(QVCloudRequest::kCloudRequestCall);
    request.setIsSaved(true);
    for (const StoredFlag& flag : kStoredFlags) (request.*flag.set)(json::get<bool>(entry, flag.key).value_or(false));
    for (const Json::Value& stored : json::array(entry, "calls")) {
        const std::optional<std::string> method = json::get<std::string>(stored, "method");
        if (!method) continue;
        QVCloudCall call(*method, json::member(stored, "params"));
        call.setIsSaved(true);
        request.addCall(std::move(call));
    }
    return request;
}

/// Null when there is nothing in the request to keep.
Json::Value writeRequest(const QVCloudRequest& request) {
    Json::Value entry;
    if (!request.getIsSaved()) return entry;
    for (const QVCloudCall& call : request.getCalls()) {
        if (call.getIsSaved() && !call.getIsDone()) entry["calls"].append(call.convertParametersForBatchRequest());
    }
    if (entry.isNull()) return entry;
    for (const StoredFlag& flag : kStoredFlags) entry[flag.key] = (request.*flag.get)();
    return entry;
}

/// Measures the saved requests as the file writes them, so that loading keeps exactly what saving would.
class FileBudget {
public:
    /// Counts `entry` and answers whether it still fits.
    bool take(const Json::Value& entry) {
        Json::Value file;
        file["queue"].append(entry);
        m_bytes += json::styled(file).size();
        return ++m_count <= QVCloudRequestQueue::kMaxSavedRequests && m_bytes <= QVCloudRequestQueue::kMaxSavedBytes;
    }

    /// Whether `entry` fits in a file that holds nothing else. One that does not is never kept, so it neither holds
    /// back the requests behind it nor comes back at every start.
    static bool canEverKeep(const Json::Value& entry) { return FileBudget().take(entry); }

private:
    std::size_t m_count = 0;
    std::size_t m_bytes = 0;
};

void logRequest(const QVCloudRequest& request, int number) {
    log("Request #%i", number);
    for (const StoredFlag& flag : kStoredFlags) log("\t%s:%s", flag.key, boolToString((request.*flag.get)()));
    int callNumber = 0;
    for (const QVCloudCall& call : request.getCalls()) {
        log("\t\tCall #%i:", ++callNumber);
        log("\t\tMethod: %s.", call.getMethod().c_str());
        log("\t\tParameters:");
        log("\t\t\t%s", maskSecretsInJson(json::compact(call.getParams())).c_str());
    }
}

}  // namespace

const char* boolToString(bool value) {
    return value ? "true" : "false";
}

QVCloudRequestQueue::QVCloudRequestQueue(const std::string& fileName, const std::string& key)
    : m_lastCallStamp(static_cast<int>(static_cast<std::int64_t>(engine::wallTime()))),
      m_path(engine::Files::shared().getWritableFolder() / fileName),
      m_document(std::make_unique<QVSecureJSONDocument>(fileName, key)) {}

QVCloudRequestQueue::~QVCloudRequestQueue() = default;

bool QVCloudRequestQueue::load() {
    std::error_code error;
    if (const auto bytes = std::filesystem::file_size(m_path, error); !error && bytes > kMaxFileBytes) {
        engine::moveDamagedFileAside(m_path);
        return false;
    }
    if (!m_document->load()) return false;
    int number = 0;
    FileBudget budget;
    bool isFileStale = false;
    for (const Json::Value& entry : json::array(*m_document->getDocument(), "queue")) {
        QVCloudRequest request = readRequest(entry);
        const bool isKept = !request.getCalls().empty();
        const Json::Value kept = isKept ? writeRequest(request) : Json::Value();
        if (isKept && !FileBudget::canEverKeep(kept)) {
            engine::logError("%s: a saved request of %zu bytes can never fit the file; it is dropped", m_path.c_str(),
                             json::styled(kept).size());
            isFileStale = true;
            continue;
        }
        if (isKept && !budget.take(kept)) {
            keepDamagedCopy();
            break;
        }
        if (QVCloudConnector::getIsLogEnabled()) logRequest(request, ++number);
        if (isKept) m_requests.push_back(std::move(request));
    }
    if (isFileStale) save();
    return true;
}

void QVCloudRequestQueue::keepDamagedCopy() const {
    if (const std::optional<std::string> bytes = engine::readFile(m_path)) {
        engine::copyDamagedFileAside(m_path, *bytes, "holds more than it may");
    }
}

bool QVCloudRequestQueue::save() {
    Json::Value& entries = json::makeObject(*m_document->getDocument())["queue"] = Json::arrayValue;
    FileBudget budget;
    for (const QVCloudRequest& request : m_requests) {
        Json::Value entry = writeRequest(request);
        if (entry.isNull() || !FileBudget::canEverKeep(entry)) continue;
        if (!budget.take(entry)) break;
        entries.append(std::move(entry));
    }
    m_document->setIsDataSavedAsBinary(true);
    return m_document->save();
}

std::list<QVCloudRequest>::iterator QVCloudRequestQueue::firstWaiting() {
    return getCurrentRequest() ? std::next(m_requests.begin()) : m_requests.begin();
}

void QVCloudRequestQueue::addRequest(const QVCloudRequest& request) {
    m_requests.push_back(request);
    if (request.getIsSaved()) save();
}

void QVCloudRequestQueue::addRequestOnTop(const QVCloudRequest& request) {
    m_requests.insert(firstWaiting(), request);
    if (request.getIsSaved()) save();
}

bool QVCloudRequestQueue::moveRequestToTop(const Predicate& matches) {
    const auto request = std::find_if(firstWaiting(), m_requests.end(), matches);
    if (request == m_requests.end()) return false;
    m_requests.splice(firstWaiting(), m_requests, request);
    if (request->getIsSaved()) save();
    return true;
}

void QVCloudRequestQueue::removeWaitingRequests(const Predicate& matches) {
    bool isFileStale = false;
    m_requests.remove_if([&, current = getCurrentRequest()](const QVCloudRequest& request) {
        const bool isRemoved = &request != current && matches(request);
        isFileStale |= isRemoved && request.getIsSaved();
        return isRemoved;
    });
    if (isFileStale) save();
}

QVCloudRequest* QVCloudRequestQueue::getNextRequest() {
    if (m_requests.empty() || !canProceedToNextRequest()) return nullptr;
    m_isProcessing = true;
    m_requests.front().setRequestStamp(m_lastCallStamp++);
    return &m_requests.front();
}

bool QVCloudRequestQueue::getNextRequest(QVCloudRequest& out) const {
    if (m_requests.empty()) return false;
    out = m_requests.front();
    return true;
}

QVCloudRequest* QVCloudRequestQueue::getCurrentRequest() {
    return m_isProcessing && !m_requests.empty() ? &m_requests.front() : nullptr;
}

bool QVCloudRequestQueue::removeCurrentRequest() {
    if (m_requests.empty()) return false;
    const bool wasSaved = m_requests.front().getIsSaved();
    m_requests.pop_front();
    if (wasSaved) save();
    return true;
}

void QVCloudRequestQueue::moveCurrentRequestToEnd() {
    if (m_requests.empty()) return;
    m_requests.splice(m_requests.end(), m_requests, m_requests.begin());
    if (m_requests.back().getIsSaved()) save();
}

}  // namespace qv
