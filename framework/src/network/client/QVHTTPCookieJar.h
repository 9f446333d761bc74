#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace qv {

/// The cookies that the HTTP worker keeps between its transfers and across restarts, one line each in the Netscape
/// cookie file format, the one used longest ago first. A line whose fields, but for the value, are not all there, or
/// whose domain names no host, is no cookie, whether it comes from the file or from a transfer. The file is read once,
/// and replaced whole after a transfer that set, changed or removed a cookie, through the file writer.
///
/// The jar keeps at most `kMaxCookiesPerHost` cookies of one host, and `kMaxCookies` and `kMaxBytes` in all. A host
/// past its own bound loses the cookies that it used longest ago; when the whole jar is past its bound, the cookie to
/// go is the least used one of the host that holds the most (cookies for the count, bytes for the size). So no host
/// can push another's cookies out, however many it sets. A cookie counts as used when it is set or changed, and when a
/// transfer goes to a host that it is sent to.
///
/// A file larger than `kMaxBytes`, such as one that an older version wrote in no particular order, gives what fits
/// by these rules, and a copy of it is kept as "<name>.damaged"; one larger than `kMaxFileBytes`, or that is not a
/// regular file, is moved there unread, and the jar starts empty. One thread only.
class QVHTTPCookieJar {
public:
    static constexpr std::size_t kMaxCookies = 200;
    /// More than any one service sets.
    static constexpr std::size_t kMaxCookiesPerHost = 50;
    /// Bytes of the file.
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    /// Bytes of a file that is still read.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    /// An empty path keeps the cookies in memory only.
    explicit QVHTTPCookieJar(std::filesystem::path path);

    const std::filesystem::path& getPath() const { return m_path; }

    /// Gives a libcurl handle the cookies, before its transfer.
    void lend(void* curl) const;
    /// Takes back what the handle's transfer to `host` set, changed or removed, and rewrites the file if anything
    /// changed.
    void takeBack(void* curl, const std::string& host);

private:
    void load();
    void keepDamagedFileAside();
    /// Keeps `lines`, the one used longest ago first, within the bounds, dropping the expired.
    void keep(std::vector<std::string> lines);

    std::filesystem::path m_path;
    std::vector<std::string> m_lines;
    /// True when the file holds other cookies than `m_lines`, which the next change of a cookie writes.
    bool m_isFileStale = false;
    /// False once a damaged file could not be moved aside, so that it is left alone.
    bool m_isWritable = true;
};

}  // namespace qv
