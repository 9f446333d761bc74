#include "framework/src/network/client/QVHTTPWorker.h"

#include <arpa/inet.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <netinet/in.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "framework/src/network/client/Curl.h"

namespace qv {

namespace {

constexpr long kStatusOk = 200;
constexpr long kMaxRedirects = 20;
constexpr int kPollMilliseconds = 1000;
/// Addresses come from servers, and libcurl would as gladly read the player's disk.
constexpr const char* kAllowedProtocols = "http,https";
/// Reached directly whatever the proxy settings say, since no proxy can reach this machine's own services.
constexpr const char* kLoopbackHosts = "localhost,127.0.0.0/8,::1";

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

/// Where a transfer's body goes, and how much of it may come.
struct Sink {
    std::string& body;
    std::size_t limit;  ///< Bytes; 0 for no limit.
    bool isOverLimit = false;
};

/// A decoder leaves many small blocks free on this thread, and the allocator gathers them up at the next large
/// allocation or release here. Doing it now spares that work to the main thread, which releases the response's
/// large buffers, and would otherwise pay for it in proportion to the body's size. Where the allocator can, the pages
/// that a long reply's tree took go back to the system as well: this thread's arena would otherwise keep them while
/// the game's other threads allocate what the reply became, and the peak memory would hold both.
void gatherFreedBlocks() {
#ifdef __GLIBC__
    malloc_trim(0);
#else
    /// Bytes: large enough that the allocator serves it only after gathering up the small blocks freed before.
    constexpr std::size_t kGatheringBlockBytes = 64 * 1024;
    // Through a volatile, since a compiler may drop an allocation that nobody uses.
    void* volatile block = std::malloc(kGatheringBlockBytes);
    std::free(block);
#endif
}

size_t writeData(char* bytes, size_t size, size_t count, void* destination) {
    Sink& sink = *static_cast<Sink*>(destination);
    const size_t length = size * count;
    if (sink.limit > 0 && length > sink.limit - sink.body.size()) {
        // A short count makes libcurl abandon the transfer.
        sink.isOverLimit = true;
        return 0;
    }
    sink.body.append(bytes, length);
    return length;
}

/// Whether `host`, a name or an address as an address gives it, is this machine's own: "localhost" and its
/// subdomains, which libcurl resolves to loopback itself, and every loopback address, an IPv4 one that IPv6 maps
/// included.
bool isLoopbackHost(const Curl& libcurl, std::string_view host) {
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    if (host.ends_with('.')) host.remove_suffix(1);
    const std::string name(host);
    if (libcurl.strequal(name.c_str(), "localhost") ||
        (name.size() > 10 && libcurl.strequal(name.c_str() + name.size() - 10, ".localhost"))) {
        return true;
    }
    constexpr unsigned char kLoopbackNetwork = 127;
    in_addr ipv4{};
    if (inet_pton(AF_INET, name.c_str(), &ipv4) == 1) {
        return reinterpret_cast<const unsigned char*>(&ipv4.s_addr)[0] == kLoopbackNetwork;
    }
    in6_addr ipv6{};
    if (inet_pton(AF_INET6, name.c_str(), &ipv6) != 1) return false;
    constexpr int kMappedIpv4 = 12;
    return IN6_IS_ADDR_LOOPBACK(&ipv6) ||
           (IN6_IS_ADDR_V4MAPPED(&ipv6) && ipv6.s6_addr[kMappedIpv4] == kLoopbackNetwork);
}

/// The host of `url`, or empty when it has none.
std::string hostOf(const Curl& libcurl, const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(libcurl.url(), libcurl.url_cleanup);
    char* host = nullptr;
    if (!parsed || libcurl.url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        libcurl.url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return {};
    }
    std::string text = host;
    libcurl.free(host);
    return text;
}

/// The user's exceptions to the proxy, which libcurl would otherwise read itself, and loopback.
std::string makeNoProxyList() {
    const char* exceptions = std::getenv("no_proxy");
    if (!exceptions || !*exceptions) exceptions = std::getenv("NO_PROXY");
    std::string list = exceptions ? exceptions : "";
    if (list == "*") return list;
    return list.empty() ? kLoopbackHosts : list + ',' + kLoopbackHosts;
}

/// Nothing when the library cannot make the whole list, since a request is not to go out without one of its headers.
std::optional<HeaderList> makeHeaderList(const Curl& libcurl, const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const std::string& line : lines) {
        curl_slist* longer = libcurl.slist_append(list, line.c_str());
        if (!longer) {
            libcurl.slist_free_all(list);
            return std::nullopt;
        }
        list = longer;
    }
    return HeaderList(list, libcurl.slist_free_all);
}

/// Answers the first refusal, if any.
CURLcode configureCURL(const Curl& libcurl, CURL* curl, const QVHTTPWorker::Task& task, curl_slist* headers, Sink& sink,
                       const std::string& noProxy, char* error) {
    CURLcode code = curl ? CURLE_OK : CURLE_FAILED_INIT;
    const auto set = [&](CURLoption option, auto value) {
        if (code == CURLE_OK) code = libcurl.easy_setopt(curl, option, value);
    };
    set(CURLOPT_ERRORBUFFER, error);
    set(CURLOPT_TIMEOUT, task.transferTimeout);
    set(CURLOPT_CONNECTTIMEOUT, task.connectTimeout);
    set(CURLOPT_MAX_RECV_SPEED_LARGE, static_cast<curl_off_t>(task.throttle));
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise breaking off a transfer waits for its name lookup.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    set(CURLOPT_NOPROXY, noProxy.c_str());
    // The list above does not know every spelling of loopback, such as an IPv4 address that IPv6 maps.
    if (isLoopbackHost(libcurl, hostOf(libcurl, task.url))) set(CURLOPT_PROXY, "");
    set(CURLOPT_HTTPHEADER, headers);
    set(CURLOPT_URL, task.url.c_str());
    set(CURLOPT_WRITEFUNCTION, writeData);
    set(CURLOPT_WRITEDATA, &sink);
    // Refuses at once a body whose announced length is already too long.
    if (task.maxResponseSize > 0) set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(task.maxResponseSize));
    // The multi handle would keep the connection, and hold a thread of the server's for nothing.
    set(CURLOPT_FORBID_REUSE, 1L);
    if (task.type == QVHTTPRequest::kHttpGet) {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
    } else {
        set(CURLOPT_POSTFIELDS, task.body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(task.body.size()));
    }
    return code;
}

}  // namespace

QVHTTPWorker::QVHTTPWorker(const Curl& libcurl)
    : m_libcurl(libcurl),
      m_multi(libcurl.multi_init(), libcurl.multi_cleanup),
      m_noProxy(makeNoProxyList()),
      m_thread([this] { run(); }) {}

QVHTTPWorker::~QVHTTPWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_mustQuit = true;
    }
    m_wake.notify_one();
    m_libcurl.multi_wakeup(m_multi.get());
    m_thread.join();
}

void QVHTTPWorker::submit(Task task) {
    const std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
    m_wake.notify_one();
}

std::optional<QVHTTPWorker::Result> QVHTTPWorker::takeResult() {
    const std::lock_guard lock(m_mutex);
    if (m_results.empty()) return std::nullopt;
    Result result = std::move(m_results.front());
    m_results.pop_front();
    return result;
}

void QVHTTPWorker::run() {
    while (const std::optional<Task> task = waitForTask()) {
        Result result = transfer(*task);
        // A transfer broken off for quitting has nobody to hand its result to.
        if (task->decoder && !m_mustQuit) {
            result.decoded = task->decoder(result.body);
            gatherFreedBlocks();
        }
        const std::lock_guard lock(m_mutex);
        m_results.push_back(std::move(result));
    }
}

std::optional<QVHTTPWorker::Task> QVHTTPWorker::waitForTask() {
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_mustQuit || !m_tasks.empty(); });
    if (m_mustQuit) return std::nullopt;
    auto next = std::ranges::find(m_tasks, false, &Task::isSide);
    if (next == m_tasks.end()) next = m_tasks.begin();
    Task task = std::move(*next);
    m_tasks.erase(next);
    return task;
}

QVHTTPWorker::Result QVHTTPWorker::transfer(const Task& task) {
    Result result{.id = task.id};
    if (task.type != QVHTTPRequest::kHttpGet && task.type != QVHTTPRequest::kHttpPost) return result;

    char error[CURL_ERROR_SIZE] = "";
    const std::optional<HeaderList> headers = makeHeaderList(m_libcurl, task.headers);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(m_libcurl.easy_init(), m_libcurl.easy_cleanup);
    Sink sink{.body = result.body, .limit = task.maxResponseSize};
    CURLcode code = headers ? configureCURL(m_libcurl, curl.get(), task, headers->get(), sink, m_noProxy, error)
                            : CURLE_OUT_OF_MEMORY;
    if (code == CURLE_OK) {
        if (!m_cookies || m_cookies->getPath() != task.cookiesFilePath) m_cookies.emplace(task.cookiesFilePath);
        m_cookies->lend(curl.get());
        code = static_cast<CURLcode>(perform(curl.get()));
        m_cookies->takeBack(curl.get(), hostOf(m_libcurl, task.url));
    }
    long status = 0;
    m_libcurl.easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (sink.isOverLimit || code == CURLE_FILESIZE_EXCEEDED) {
        code = CURLE_FILESIZE_EXCEEDED;
        // Only a reply that would have succeeded would be as long again: an error page says nothing of the next one.
        result.isTooLong = status == kStatusOk;
        std::string().swap(result.body);
        std::snprintf(error, sizeof error, "The response is longer than %zu bytes", task.maxResponseSize);
    }

    if (status != 0) result.status = static_cast<int>(status);
    result.succeeded = code == CURLE_OK && status == kStatusOk;
    if (code != CURLE_OK) result.error = *error ? error : m_libcurl.easy_strerror(code);
    return result;
}

int QVHTTPWorker::perform(void* curl) {
    CURLM* multi = m_multi.get();
    if (m_libcurl.multi_add_handle(multi, curl) != CURLM_OK) return CURLE_FAILED_INIT;

    int count = 0;
    while (m_libcurl.multi_perform(multi, &count) == CURLM_OK && count > 0 && !m_mustQuit) {
        m_libcurl.multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    const CURLMsg* end = m_libcurl.multi_info_read(multi, &count);
    const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    m_libcurl.multi_remove_handle(multi, curl);
    return code;
}

}  // namespace qv
