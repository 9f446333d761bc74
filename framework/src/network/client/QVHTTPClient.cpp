/*
 * Sends HTTP requests through a worker and brings the results back to the scheduler's step. The
 * request stays in m_pending under a number while the worker has a copy of its data under the same
 * number. A step that runs while requests are pending takes finished results, matches them by
 * number and calls the request's selector. The worker and libcurl come into being with the first
 * request.
 */
#include "framework/src/network/client/QVHTTPClient.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/src/core/Log.h"
#include "engine/src/core/Scheduler.h"
#include "engine/src/files/Files.h"
#include "framework/src/network/client/Curl.h"
#include "framework/src/network/client/QVHTTPWorker.h"

namespace qv {

namespace {

QVHTTPClient* s_instance = nullptr;

}  // namespace

QVHTTPClient* QVHTTPClient::getInstance() {
    if (!s_instance) s_instance = new QVHTTPClient();
    return s_instance;
}

void QVHTTPClient::destroyInstance() {
    // The pointer is cleared before the release, so nothing that runs during the destruction, nor
    // the exit handler later, finds the dying client.
    if (s_instance) std::exchange(s_instance, nullptr)->release();
}

QVHTTPClient::QVHTTPClient() : m_cookiesFilePath(engine::Files::shared().getWritableFolder() / "qvhttpcookies") {}

// Defined here, where QVHTTPWorker is a complete type, as the destruction of m_worker needs.
QVHTTPClient::~QVHTTPClient() = default;

bool QVHTTPClient::startWorker() {
    // Only now, at the first request: an offline game never maps the library.
    const Curl* libcurl = Curl::find();
    if (!libcurl) return false;
    // Exit handlers run newest first, so the worker stops before the libraries under libcurl clean up. The pending
    // requests are left alone: their targets cannot safely be destroyed that late.
    [[maybe_unused]] static const int once = [libcurl] {
        // Once per process, even if the client is destroyed and made anew. The handler therefore
        // looks up s_instance at exit rather than keeping a pointer to this client.
        libcurl->global_init(CURL_GLOBAL_DEFAULT);
        return std::atexit([] {
            if (s_instance) s_instance->m_worker.reset();
        });
    }();
    // If the worker cannot be made, m_worker stays null and the next send tries again.
    try {
        m_worker = std::make_unique<QVHTTPWorker>(*libcurl);
    } catch (const std::system_error&) {
        engine::logError("Init HttpRequest Semaphore failed");
    }
    return m_worker != nullptr;
}

void QVHTTPClient::send(QVHTTPRequest* request) {
    // Without a worker the request is dropped and its selector is not called.
    if (!request || (!m_worker && !startWorker())) return;
    // Such a request is only logged here and still goes on to the worker.
    if (request->getRequestType() == QVHTTPRequest::kHttpUnknown) {
        engine::logDebug("QVHTTPClient: unkown request type, only GET and POSt are supported");
    }

    const bool isSide = request->isSideTransfer();
    // Connecting is part of the transfer, so its limit is cut to the whole: 30 seconds to connect
    // and 10 to transfer give 10 for both.
    const int transferSeconds = isSide ? kSideTransferSeconds : getTimeoutForRead();
    m_pending.emplace(++m_lastTransfer, request);
    // The body is copied by its size, so zero bytes within it are kept.
    m_worker->submit({
        .id = m_lastTransfer,
        .type = request->getRequestType(),
        .url = request->getUrl(),
        .headers = request->getHeaders(),
        .body = std::string(request->getRequestData(), request->getRequestDataSize()),
        .cookiesFilePath = getCookiesFilePath(),
        .connectTimeout = std::min(getTimeoutForConnect(), transferSeconds),
        .transferTimeout = transferSeconds,
        .throttle = request->isThrottleEnabled() ? request->getThrottleValue() : m_throttle,
        .maxResponseSize = request->getMaxResponseSize(),
        .isSide = isSide,
        .decoder = request->getDecoder(),
    });
    if (!m_dispatcher.isActive()) {
        m_dispatcher = engine::Scheduler::shared().schedule([this](float dt) { dispatchResponseCallbacks(dt); });
    }
}

void QVHTTPClient::dispatchResponseCallbacks(float) {
    // Takes one result a step, so three transfers that finish together are answered over three
    // steps.
    std::optional<QVHTTPWorker::Result> result = m_worker ? m_worker->takeResult() : std::nullopt;
    if (!result) return;

    const auto pending = m_pending.find(result->id);
    if (pending == m_pending.end()) return;
    // The request leaves the map, and an idle dispatcher is cancelled, before the selector runs.
    // The selector may send again, which adds to the map and needs to find the dispatcher inactive
    // to restart it; a cancel afterwards would strand the new request.
    const engine::Ref<QVHTTPRequest> request = std::move(pending->second);
    m_pending.erase(pending);
    if (m_pending.empty()) m_dispatcher.cancel();

    const auto response = engine::makeRef<QVHTTPResponse>(request.get());
    response->setSucceed(result->succeeded);
    response->setTooLong(result->isTooLong);
    response->setResponseCode(result->status);
    response->setErrorBuffer(std::move(result->error));
    response->getResponseData() = std::move(result->body);
    response->setDecodedData(std::move(result->decoded));
    if (request->getTarget() && request->getSelector()) request->getSelector()(response);
}

// Prints the cookies of a curl handle with their values masked, and ends the process if curl
// cannot list them.
void QVHTTPClient::print_cookies(void* curl) {
    std::puts("Cookies, curl knows:");
    // A handle comes from the library, which is so found.
    const Curl* libcurl = Curl::find();
    if (!libcurl) return;
    curl_slist* cookies = nullptr;
    if (const CURLcode code = libcurl->easy_getinfo(curl, CURLINFO_COOKIELIST, &cookies); code != CURLE_OK) {
        std::fprintf(stderr, "Curl curl_easy_getinfo failed: %s\n", libcurl->easy_strerror(code));
        std::exit(1);
    }

    int number = 0;
    for (const curl_slist* cookie = cookies; cookie; cookie = cookie->next) {
        // The value is the last of a line's tab-separated fields.
        const std::string line = cookie->data;
        // Keeps the text up to and including the last tab. A line without a tab gives npos + 1 =
        // 0, hence an empty text and just the mask.
        std::printf("[%d]: %s***\n", ++number, line.substr(0, line.rfind('\t') + 1).c_str());
    }
    if (!cookies) std::puts("(none)");
    // The list belongs to the caller of easy_getinfo, and libcurl accepts null here.
    libcurl->slist_free_all(cookies);
}

}  // namespace qv
