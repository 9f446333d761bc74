#include "framework/src/network/client/QVHTTPCookieJar.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/src/core/Clock.h"
#include "engine/src/files/FileWriter.h"
#include "engine/src/files/Files.h"
#include "framework/src/network/client/Curl.h"

namespace qv {

namespace {

constexpr std::string_view kHeader = "# Netscape HTTP Cookie File\n";
/// libcurl marks a cookie that scripts may not read by prefixing its domain, on a line that otherwise looks like a
/// comment.
constexpr std::string_view kHttpOnlyPrefix = "#HttpOnly_";
/// Domain, subdomains, path, secure, expiry, name and value.
constexpr std::size_t kFieldCount = 7;
constexpr std::size_t kDomainField = 0;
constexpr std::size_t kSubdomainsField = 1;
constexpr std::size_t kPathField = 2;
constexpr std::size_t kExpiryField = 4;
constexpr std::size_t kNameField = 5;

std::vector<std::string_view> fieldsOf(std::string_view line) {
    if (line.starts_with(kHttpOnlyPrefix)) line.remove_prefix(kHttpOnlyPrefix.size());
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

/// A line of the seven fields, of which only the value may be empty: libcurl reads adjacent tabs as one, so that a
/// line with another empty field would come back from it shifted, as another cookie. libcurl also reads a domain
/// without its first dot, so that a domain of dots alone would come back from it shorter at each reading.
bool isCookie(std::string_view line) {
    if (line.empty() || (line.starts_with('#') && !line.starts_with(kHttpOnlyPrefix))) return false;
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (fields.size() != kFieldCount ||
        std::ranges::any_of(fields.begin(), fields.end() - 1, &std::string_view::empty)) {
        return false;
    }
    std::string_view domain = fields[kDomainField];
    if (domain.starts_with('.')) domain.remove_prefix(1);
    return !domain.empty() && !domain.starts_with('.');
}

/// What tells one cookie from another.
std::string keyOf(std::string_view line) {
    const std::vector<std::string_view> fields = fieldsOf(line);
    return std::string(fields[kDomainField]) + '\t' + std::string(fields[kPathField]) + '\t' +
           std::string(fields[kNameField]);
}

/// The host that a cookie belongs to, in lower case.
std::string hostOf(std::string_view line) {
    std::string_view domain = fieldsOf(line)[kDomainField];
    if (domain.starts_with('.')) domain.remove_prefix(1);
    std::string host(domain);
    std::ranges::transform(host, host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return host;
}

/// Whether a transfer to `host`, in lower case, is sent the cookie.
bool isSentTo(std::string_view line, const std::string& host) {
    const std::string domain = hostOf(line);
    if (host == domain) return true;
    return fieldsOf(line)[kSubdomainsField] == "TRUE" && host.size() > domain.size() && host.ends_with(domain) &&
           host[host.size() - domain.size() - 1] == '.';
}

/// The cookies that go, of `lines` (the one used longest ago first), so that what stays is within the bounds: first
/// each host's beyond its own bound, then, while the jar is past a bound of its whole, the least used of the host that
/// holds the most.
std::vector<bool> chooseEvictions(const std::vector<std::string>& lines, std::size_t bytes) {
    struct Host {
        std::vector<std::size_t> cookies;  ///< Indices into `lines`, still kept, the newest last.
        std::size_t bytes = 0;
    };
    std::unordered_map<std::string, Host> hosts;
    for (std::size_t index = lines.size(); index-- > 0;) {
        Host& host = hosts[hostOf(lines[index])];
        if (host.cookies.size() < QVHTTPCookieJar::kMaxCookiesPerHost) host.cookies.push_back(index);
    }
    std::vector<bool> isEvicted(lines.size(), true);
    std::size_t count = 0;
    for (auto& [name, host] : hosts) {
        std::ranges::reverse(host.cookies);
        for (const std::size_t index : host.cookies) {
            isEvicted[index] = false;
            host.bytes += lines[index].size() + 1;
        }
        count += host.cookies.size();
        bytes += host.bytes;
    }
    const auto evict = [&](Host& host) {
        const std::size_t index = host.cookies.front();
        host.cookies.erase(host.cookies.begin());
        host.bytes -= lines[index].size() + 1;
        bytes -= lines[index].size() + 1;
        --count;
        isEvicted[index] = true;
    };
    if (count > QVHTTPCookieJar::kMaxCookies) {
        // Taking from the host that holds the most, again and again, leaves each host at most `share + 1`: the
        // largest share that every host can keep. Of the hosts left with one more, those whose cookie to go is the
        // one used longest ago give it up.
        const auto keptAt = [&hosts](std::size_t share) {
            std::size_t kept = 0;
            for (const auto& [name, host] : hosts) kept += std::min(host.cookies.size(), share);
            return kept;
        };
        std::size_t share = 0;
        while (keptAt(share + 1) <= QVHTTPCookieJar::kMaxCookies) ++share;
        std::vector<Host*> fullest;
        for (auto& [name, host] : hosts) {
            while (host.cookies.size() > share + 1) evict(host);
            if (host.cookies.size() == share + 1) fullest.push_back(&host);
        }
        std::ranges::sort(fullest, {}, [](const Host* host) { return host->cookies.front(); });
        for (Host* host : fullest) {
            if (count <= QVHTTPCookieJar::kMaxCookies) break;
            evict(*host);
        }
    }
    // Within the count now, so over at most `kMaxCookies` hosts that still hold any.
    std::vector<Host*> holders;
    for (auto& [name, host] : hosts) {
        if (!host.cookies.empty()) holders.push_back(&host);
    }
    while (bytes > QVHTTPCookieJar::kMaxBytes) {
        Host* largest = nullptr;
        for (Host* host : holders) {
            if (host->cookies.empty()) continue;
            if (!largest || host->bytes > largest->bytes ||
                (host->bytes == largest->bytes && host->cookies.front() < largest->cookies.front())) {
                largest = host;
            }
        }
        evict(*largest);
    }
    return isEvicted;
}

/// A cookie of the session has no expiry, written 0.
bool hasExpired(std::string_view line, std::int64_t now) {
    const std::string_view expiry = fieldsOf(line)[kExpiryField];
    std::int64_t seconds = 0;
    std::from_chars(expiry.data(), expiry.data() + expiry.size(), seconds);
    return seconds > 0 && seconds < now;
}

/// Up to `limit` bytes, and one more if the file has them.
std::optional<std::string> readAtMost(int descriptor, std::size_t limit) {
    std::string bytes(limit + 1, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t count = ::read(descriptor, bytes.data() + size, bytes.size() - size);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        size += static_cast<std::size_t>(count);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace

QVHTTPCookieJar::QVHTTPCookieJar(std::filesystem::path path) : m_path(std::move(path)) {
    if (!m_path.empty()) load();
}

void QVHTTPCookieJar::load() {
    // A jar of this process may have left its file to the writer. This is the HTTP worker, which no frame waits for.
    engine::FileWriter::shared().finish();
    // Neither a link nor a pipe is followed, and opening a pipe does not wait for a writer.
    const int descriptor = ::open(m_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno != ENOENT) keepDamagedFileAside();
        return;
    }
    struct stat status {};
    std::optional<std::string> bytes;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) bytes = readAtMost(descriptor, kMaxFileBytes);
    ::close(descriptor);
    if (!bytes || bytes->size() > kMaxFileBytes) return keepDamagedFileAside();

    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes->size();) {
        const std::size_t end = std::min(bytes->find('\n', start), bytes->size());
        std::string_view line = std::string_view(*bytes).substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (isCookie(line)) lines.emplace_back(line);
        start = end + 1;
    }
    const std::size_t read = lines.size();
    keep(std::move(lines));
    m_isFileStale = m_lines.size() != read;
    if (bytes->size() > kMaxBytes) {
        engine::copyDamagedFileAside(m_path, *bytes, "holds more than it may");
        m_isFileStale = true;
    }
}

void QVHTTPCookieJar::keepDamagedFileAside() {
    if (!engine::moveDamagedFileAside(m_path)) m_isWritable = false;
}

void QVHTTPCookieJar::keep(std::vector<std::string> lines) {
    // By the game's clock, as every date the game keeps, which tests and scripted runs set.
    const auto now = static_cast<std::int64_t>(engine::wallTime());
    std::erase_if(lines, [now](const std::string& line) { return hasExpired(line, now); });

    // A cookie that comes twice keeps its later place.
    std::unordered_set<std::string> seen;
    std::vector<std::string> unique;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (seen.insert(keyOf(*line)).second) unique.push_back(std::move(*line));
    }
    std::ranges::reverse(unique);
    const std::vector<bool> isEvicted = chooseEvictions(unique, kHeader.size());
    m_lines.clear();
    for (std::size_t index = 0; index < unique.size(); ++index) {
        if (!isEvicted[index]) m_lines.push_back(std::move(unique[index]));
    }
}

void QVHTTPCookieJar::lend(void* curl) const {
    // A handle comes from the library, which is so found.
    const Curl* libcurl = Curl::find();
    if (!libcurl) return;
    // An empty name starts libcurl's cookie engine without a file of its own.
    libcurl->easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    for (const std::string& line : m_lines) libcurl->easy_setopt(curl, CURLOPT_COOKIELIST, line.c_str());
}

void QVHTTPCookieJar::takeBack(void* curl, const std::string& host) {
    const Curl* libcurl = Curl::find();
    curl_slist* list = nullptr;
    if (!libcurl || libcurl->easy_getinfo(curl, CURLINFO_COOKIELIST, &list) != CURLE_OK) return;
    std::vector<std::string> arrivals;
    for (const curl_slist* item = list; item; item = item->next) {
        if (isCookie(item->data)) arrivals.emplace_back(item->data);
    }
    libcurl->slist_free_all(list);
    std::unordered_map<std::string, std::string_view> held;
    for (const std::string& line : arrivals) held.emplace(keyOf(line), line);

    // The unchanged cookies keep their place, but for those that this transfer was sent, which are now the newest
    // used, as are the new and the changed ones.
    std::string lowerHost = host;
    std::ranges::transform(lowerHost, lowerHost.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<std::string> lines;
    std::vector<std::string> used;
    std::unordered_set<std::string> unchanged;
    for (const std::string& line : m_lines) {
        const auto cookie = held.find(keyOf(line));
        if (cookie == held.end() || cookie->second != line) continue;
        unchanged.insert(cookie->first);
        (isSentTo(line, lowerHost) ? used : lines).push_back(line);
    }
    std::ranges::move(used, std::back_inserter(lines));
    for (std::string& line : arrivals) {
        if (!unchanged.contains(keyOf(line))) lines.push_back(std::move(line));
    }

    std::vector<std::string> before = std::move(m_lines);
    keep(std::move(lines));
    // Use alone reorders the jar without changing it, and is written with the next change.
    std::ranges::sort(before);
    std::vector<std::string> after = m_lines;
    std::ranges::sort(after);
    if ((after == before && !m_isFileStale) || m_path.empty() || !m_isWritable) return;

    std::string text(kHeader);
    for (const std::string& line : m_lines) text.append(line).append("\n");
    engine::FileWriter::shared().write(m_path, std::move(text));
    m_isFileStale = false;
}

}  // namespace qv
