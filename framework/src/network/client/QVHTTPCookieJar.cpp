#include "framework/src/network/client/QVHTTPCookieJar.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/src/core/Clock.h"
#include "engine/src/files/FileWriter.h"
#include "engine/src/files/Files.h"

namespace qv {

namespace {

constexpr std::string_view kHeader = "# Netscape HTTP Cookie File\n";
/// libcurl marks a cookie that scripts may not read by prefixing its domain, on a line that otherwise looks like a
/// comment.
constexpr std::string_view kHttpOnlyPrefix = "#HttpOnly_";
/// Domain, subdomains, path, secure, expiry, name and value.
constexpr std::size_t kFieldCount = 7;
constexpr std::size_t kDomainField = 0;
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

bool isCookie(std::string_view line) {
    return !line.empty() && (!line.starts_with('#') || line.starts_with(kHttpOnlyPrefix)) &&
           fieldsOf(line).size() == kFieldCount;
}

/// What tells one cookie from another.
std::string keyOf(std::string_view line) {
    const std::vector<std::string_view> fields = fieldsOf(line);
    return std::string(fields[kDomainField]) + '\t' + std::string(fields[kPathField]) + '\t' +
           std::string(fields[kNameField]);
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
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) bytes = readAtMost(descriptor, kMaxBytes);
    ::close(descriptor);
    if (!bytes || bytes->size() > kMaxBytes) return keepDamagedFileAside();

    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes->size();) {
        const std::size_t end = std::min(bytes->find('\n', start), bytes->size());
        std::string_view line = std::string_view(*bytes).substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (isCookie(line)) lines.emplace_back(line);
        start = end + 1;
    }
    keep(std::move(lines));
}

void QVHTTPCookieJar::keepDamagedFileAside() {
    if (!engine::moveDamagedFileAside(m_path)) m_isWritable = false;
}

void QVHTTPCookieJar::keep(std::vector<std::string> lines) {
    // By the game's clock, as every date the game keeps, which tests and scripted runs set.
    const auto now = static_cast<std::int64_t>(engine::wallTime());
    std::erase_if(lines, [now](const std::string& line) { return hasExpired(line, now); });

    // A cookie that comes twice keeps its later place; the count and the size then go from the newest back.
    std::unordered_set<std::string> seen;
    std::size_t bytes = kHeader.size();
    std::vector<std::string> kept;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!seen.insert(keyOf(*line)).second) continue;
        if (kept.size() == kMaxCookies || bytes + line->size() + 1 > kMaxBytes) break;
        bytes += line->size() + 1;
        kept.push_back(std::move(*line));
    }
    m_lines.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
}

void QVHTTPCookieJar::lend(void* curl) const {
    // An empty name starts libcurl's cookie engine without a file of its own.
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    for (const std::string& line : m_lines) curl_easy_setopt(curl, CURLOPT_COOKIELIST, line.c_str());
}

void QVHTTPCookieJar::takeBack(void* curl) {
    curl_slist* list = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_COOKIELIST, &list) != CURLE_OK) return;
    std::vector<std::string> arrivals;
    for (const curl_slist* item = list; item; item = item->next) {
        if (isCookie(item->data)) arrivals.emplace_back(item->data);
    }
    curl_slist_free_all(list);
    std::unordered_map<std::string, std::string_view> held;
    for (const std::string& line : arrivals) held.emplace(keyOf(line), line);

    // The unchanged cookies keep their age; the new and the changed ones become the newest.
    std::vector<std::string> lines;
    std::unordered_set<std::string> unchanged;
    for (const std::string& line : m_lines) {
        const auto cookie = held.find(keyOf(line));
        if (cookie == held.end() || cookie->second != line) continue;
        unchanged.insert(cookie->first);
        lines.push_back(line);
    }
    for (std::string& line : arrivals) {
        if (!unchanged.contains(keyOf(line))) lines.push_back(std::move(line));
    }

    std::vector<std::string> before = std::move(m_lines);
    keep(std::move(lines));
    if (m_lines == before || m_path.empty() || !m_isWritable) return;

    std::string text(kHeader);
    for (const std::string& line : m_lines) text.append(line).append("\n");
    engine::FileWriter::shared().write(m_path, std::move(text));
}

}  // namespace qv
