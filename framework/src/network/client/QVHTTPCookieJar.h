#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace qv {

/// The cookies that the HTTP worker keeps between its transfers and across restarts, one line each in the Netscape
/// cookie file format, oldest first. The file is read once, and replaced whole, through the file writer, after a
/// transfer that changed a cookie. Both stay within `kMaxCookies` and `kMaxBytes`, the oldest cookies going first. A
/// file that is not a regular one, or is larger than that, is damaged: it is moved to "<name>.damaged" and the jar
/// starts empty. One thread only.
class QVHTTPCookieJar {
public:
    static constexpr std::size_t kMaxCookies = 200;
    /// Bytes of the file.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    /// An empty path keeps the cookies in memory only.
    explicit QVHTTPCookieJar(std::filesystem::path path);

    const std::filesystem::path& getPath() const { return m_path; }

    /// Gives a libcurl handle the cookies, before its transfer.
    void lend(void* curl) const;
    /// Takes back what the handle's transfer set, changed or removed, and rewrites the file if anything changed.
    void takeBack(void* curl);

private:
    void load();
    void keepDamagedFileAside();
    /// Keeps `lines` within the bounds, dropping the expired and the oldest.
    void keep(std::vector<std::string> lines);

    std::filesystem::path m_path;
    std::vector<std::string> m_lines;
    /// False once a damaged file could not be moved aside, so that it is left alone.
    bool m_isWritable = true;
};

}  // namespace qv
