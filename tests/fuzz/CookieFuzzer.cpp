#include <map>
#include <memory>
#include <sstream>

#include "engine/src/files/Files.h"
#include "framework/src/network/client/Curl.h"
#include "framework/src/network/client/QVHTTPCookieJar.h"
#include "framework/tests/support/FrameworkTest.h"
#include "tests/fuzz/Fuzzer.h"

namespace qv {
namespace {

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

/// An input is a cookie file. The jar takes it, lends it to a transfer's handle and writes what it keeps, which must
/// be within every bound, and must come back the same from a second reading.
class CookieFuzzer : public Fuzzer<FrameworkTest> {
public:
    void take(const std::string& bytes) {
        const std::filesystem::path path = writeFile("qvhttpcookies", bytes);
        const std::string kept = keepAndWrite(path);
        require(kept.size() <= QVHTTPCookieJar::kMaxBytes, "the jar was written past its size");
        std::map<std::string, std::size_t> perHost;
        std::size_t count = 0;
        std::istringstream lines(kept);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || (line.starts_with('#') && !line.starts_with("#HttpOnly_"))) continue;
            ++count;
            ++perHost[line.substr(0, line.find('\t'))];
        }
        require(count <= QVHTTPCookieJar::kMaxCookies, "the jar was written past its count");
        for (const auto& [host, cookies] : perHost) {
            require(cookies <= QVHTTPCookieJar::kMaxCookiesPerHost, "a host kept more cookies than it may");
        }
        require(keepAndWrite(path) == kept, "the jar changed on a second reading");
        std::filesystem::remove(path.string() + ".damaged");
    }

private:
    /// What the file holds once a jar has read it and a transfer has given its cookies back.
    static std::string keepAndWrite(const std::filesystem::path& path) {
        QVHTTPCookieJar jar(path);
        const Curl* libcurl = Curl::find();
        require(libcurl != nullptr, "no libcurl");
        const Handle curl(libcurl->easy_init(), libcurl->easy_cleanup);
        require(curl != nullptr, "no handle");
        jar.lend(curl.get());
        jar.takeBack(curl.get(), "127.0.0.1");
        return engine::readFile(path).value_or("");
    }
};

}  // namespace
}  // namespace qv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return feed<qv::CookieFuzzer>(data, size);
}
