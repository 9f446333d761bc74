// These tests also run under ThreadSanitizer.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/src/core/Clock.h"
#include "engine/src/core/Scheduler.h"
#include "engine/src/files/FileWriter.h"
#include "engine/src/files/Files.h"
#include "framework/src/network/client/Curl.h"
#include "framework/src/network/client/QVHTTPClient.h"
#include "framework/src/network/client/QVHTTPCookieJar.h"
#include "framework/tests/support/LoopbackServer.h"

namespace qv {
namespace {

using engine::Ref;
using testing::HasSubstr;
using testing::Not;

/// The temporary folder may hold spaces, which a URL escapes.
std::string fileUrlOf(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const unsigned char byte : path.string()) {
        if (std::isalnum(byte) || std::strchr("/-._~", byte)) {
            url += static_cast<char>(byte);
        } else {
            // Holds the percent sign, two digits and the terminating zero.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            url += escaped;
        }
    }
    return url;
}

// Gives the answer for a path, with details taken from request headers so that a test can choose
// them per request. A path not named here is echoed as the method, a colon and the body, so a GET
// of "/echo" yields "GET:".
LoopbackServer::Reply route(const LoopbackServer::Request& request) {
    if (request.path == "/missing") return {"no such page", 404};
    if (request.path == "/moved") return {"", 302, {{"Location", "/echo"}}};
    if (request.path == "/redirect") return {"", 302, {{"Location", request.headers.at("X-To")}}};
    if (request.path == "/login") return {"", 200, {{"Set-Cookie", "session=sesame; Max-Age=3600"}}};
    if (request.path == "/cookie") return {"", 200, {{"Set-Cookie", request.headers.at("X-Cookie")}}};
    if (request.path == "/bytes") {
        // X-Bytes sets the length of the body. X-Chunked counts by its presence alone, whatever
        // its value.
        return {.body = std::string(std::stoul(request.headers.at("X-Bytes")), 'b'),
                .isChunked = request.headers.contains("X-Chunked")};
    }
    return {request.method + ':' + request.body};
}

/// Notes the thread that destroys it.
struct Target : engine::Object {
    // Keeps a reference, so the vector must outlive the target.
    explicit Target(std::vector<std::thread::id>& deaths) : m_deaths(deaths) {}
    // Takes no lock: the tests expect this to run on the main thread, which also reads the vector.
    // The noted id shows when it ran elsewhere.
    ~Target() override { m_deaths.push_back(std::this_thread::get_id()); }

    std::vector<std::thread::id>& m_deaths;
};

// Each test gets a new fixture, and with it a new folder, server and client. Requests made by
// makeRequest() report to m_responses when they finish and to m_deaths when their target goes,
// which lets a test check both order and thread.
class HTTPClient : public testing::Test {
protected:
    HTTPClient() {
        // The folder is there and set as the writable one before a test body first asks for the
        // client.
        std::filesystem::create_directories(m_folder);
        engine::Files::shared().setWritableFolder(m_folder);
    }
    ~HTTPClient() override {
        // The client goes first, while the server and the vectors that the callbacks use still
        // exist. The folder goes last, after the file writer has nothing left to put into it.
        QVHTTPClient::destroyInstance();
        // The worker may have left the cookie file to the file writer.
        engine::FileWriter::shared().finish();
        std::filesystem::remove_all(m_folder);
    }

    Ref<QVHTTPRequest> makeRequest(const std::string& url,
                                   QVHTTPRequest::HttpRequestType type = QVHTTPRequest::kHttpGet) {
        auto request = engine::makeRef<QVHTTPRequest>();
        request->setRequestType(type);
        // A path such as "/echo" is completed to a URL of the test server, and anything else is
        // used as given.
        request->setUrl(url.starts_with('/') ? m_server.getUrl(url) : url);
        // The target is handed over without a reference kept here, so its destructor tells when
        // and where the client's side let go of it. The callback stores a Ref, which keeps the
        // response alive after the callback returns.
        request->setResponseCallback(engine::makeRef<Target>(m_deaths),
                                     [this](QVHTTPResponse* response) { m_responses.emplace_back(response); });
        return request;
    }

    // Sends one request, waits for the transfers to end and returns the newest response. The
    // reference stays good as long as m_responses holds that response. Without any response the
    // index wraps round to the largest size_t and at() throws, which fails the test instead of
    // reading past the vector.
    QVHTTPResponse& fetch(QVHTTPRequest* request) {
        QVHTTPClient::getInstance()->send(request);
        finishTransfers();
        return *m_responses.at(m_responses.size() - 1);
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path m_folder = testing::TempDir() + "plumeo-http-" + std::to_string(getpid());
    LoopbackServer m_server{route};
    // Declared before m_responses and so destroyed after it, because releasing a response can
    // destroy a target, which writes here.
    std::vector<std::thread::id> m_deaths;
    std::vector<Ref<QVHTTPResponse>> m_responses;
};

TEST_F(HTTPClient, HandsResponsesBackInOrderOneAFrameAndDestroysTargetsOnTheMainThread) {
    constexpr size_t kCount = 20;
    for (size_t i = 0; i < kCount; ++i) {
        const auto request = makeRequest("/echo", QVHTTPRequest::kHttpPost);
        const std::string body = std::to_string(i);
        request->setRequestData(body.data(), body.size());
        QVHTTPClient::getInstance()->send(request);
    }
    // All requests have reached the server, but the scheduler has not run since, so no response
    // may have been handed over and no target destroyed.
    m_server.waitForRequests(kCount);
    EXPECT_TRUE(m_deaths.empty());

    while (m_responses.size() < kCount) {
        // An update may find no finished response yet, so the size may stay the same, but it must
        // not grow by more than one.
        const size_t before = m_responses.size();
        engine::Scheduler::shared().update(0);
        ASSERT_LE(m_responses.size(), before + 1);
    }
    for (size_t i = 0; i < kCount; ++i) EXPECT_EQ(m_responses[i]->getResponseData(), "POST:" + std::to_string(i));
    // The responses may hold the last references to their requests and targets. Once they are
    // released, all 20 deaths must be noted, each with the id of this thread.
    m_responses.clear();
    EXPECT_EQ(m_deaths, std::vector(kCount, std::this_thread::get_id()));
}

TEST_F(HTTPClient, ASideTransferEndsWithinItsBoundAndTheOthersGoBeforeTheSideTransfersThatWait) {
    m_server.setStalled(true);
    std::vector<Ref<QVHTTPRequest>> sides;
    for (int i = 0; i < 3; ++i) {
        sides.push_back(makeRequest("/echo"));
        sides.back()->setSideTransfer(true);
        QVHTTPClient::getInstance()->send(sides.back());
        // The first is under way, the others wait.
        if (i == 0) m_server.waitForRequests(1);
    }
    // Sent last and not marked as a side transfer, yet expected to overtake the two that wait.
    const auto cloud = makeRequest("/echo", QVHTTPRequest::kHttpPost);
    cloud->setRequestData("call", 4);
    QVHTTPClient::getInstance()->send(cloud);

    // The host never answers the first, which is given up.
    while (m_responses.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::Scheduler::shared().update(0);
    }
    // Lifted once the first has failed, so that the remaining three get their answers.
    m_server.setStalled(false);
    finishTransfers();
    ASSERT_EQ(m_responses.size(), 4u);
    EXPECT_EQ(m_responses[0]->getHttpRequest(), sides[0]);
    EXPECT_FALSE(m_responses[0]->isSucceed());
    EXPECT_THAT(m_responses[0]->getErrorBuffer(), HasSubstr("timed out"));
    EXPECT_EQ(m_responses[1]->getHttpRequest(), cloud);
    EXPECT_EQ(m_responses[1]->getResponseData(), "POST:call");
    // The two waiting side transfers come after the cloud call in the order they were sent:
    // sides[1] is response 2 and sides[2] is response 3.
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(m_responses[i + 1]->getHttpRequest(), sides[i]);
        EXPECT_EQ(m_responses[i + 1]->getResponseData(), "GET:");
    }
}

TEST_F(HTTPClient, PostsAnyBytesWithTheGivenHeaders) {
    // An empty body, one with a zero byte and a large one. The length 3 is given because a string
    // built from the literal alone would end at the zero byte and hold just "a".
    for (const std::string& body : {std::string(), std::string("a\0b", 3), std::string(300'000, 'x')}) {
        const auto request = makeRequest("/echo", QVHTTPRequest::kHttpPost);
        request->setRequestData(body.data(), body.size());
        request->setHeaders({"X-Bird: plumeo"});
        EXPECT_EQ(fetch(request).getResponseData(), "POST:" + body);
        EXPECT_EQ(m_server.getRequests().back().headers.at("X-Bird"), "plumeo");
    }
}

TEST_F(HTTPClient, OnlyStatus200SucceedsAndEachResponseHasItsOwnError) {
    // The code is -1 where no HTTP answer came: nothing could be reached, or the request type is
    // unknown. A 404 keeps its body and has no error text, as the transfer itself worked. A GET
    // follows the redirect to "/echo", while a POST stops at the 302. The failing case comes
    // first, so an error text carried over would show in the next ones.
    const struct {
        const char* url;
        QVHTTPRequest::HttpRequestType type;
        int status;
        const char* body;
        bool hasError;
    } cases[] = {
        {"http://127.0.0.1:1/", QVHTTPRequest::kHttpGet, -1, "", true},
        {"/missing", QVHTTPRequest::kHttpGet, 404, "no such page", false},
        {"/echo", QVHTTPRequest::kHttpUnknown, -1, "", false},
        {"/moved", QVHTTPRequest::kHttpGet, 200, "GET:", false},
        {"/moved", QVHTTPRequest::kHttpPost, 302, "", false},
    };
    for (const auto& [url, type, status, body, hasError] : cases) {
        SCOPED_TRACE(url);
        QVHTTPResponse& response = fetch(makeRequest(url, type));
        EXPECT_EQ(response.getResponseCode(), status);
        EXPECT_EQ(response.isSucceed(), status == 200);
        EXPECT_EQ(response.getResponseData(), body);
        EXPECT_EQ(!response.getErrorBuffer().empty(), hasError);
    }
}

TEST_F(HTTPClient, TheDecoderReadsEveryBodyOnTheWorkerAndItsResultRidesOnTheResponse) {
    struct Decoded {
        std::string body;
        std::thread::id thread;
    };
    // A limit of 0 means none. In the last case "GET:" has four bytes and the limit is two, so the
    // decoder still runs but is given an empty body.
    const struct {
        const char* url;
        std::size_t limit;
        const char* body;
    } cases[] = {{"/echo", 0, "GET:"}, {"/missing", 0, "no such page"}, {"/echo", 2, ""}};
    for (const auto& [url, limit, body] : cases) {
        SCOPED_TRACE(url);
        const auto request = makeRequest(url);
        request->setMaxResponseSize(limit);
        request->setDecoder([](const std::string& body) {
            return std::make_shared<const Decoded>(Decoded{.body = body, .thread = std::this_thread::get_id()});
        });
        // The response carries the result without its type, so the cast must name exactly the type
        // that the decoder made.
        const auto decoded = std::static_pointer_cast<const Decoded>(fetch(request).getDecodedData());
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->body, body);
        EXPECT_NE(decoded->thread, std::this_thread::get_id());
    }
    // Without a decoder there is no decoded data, even for a response that succeeds.
    EXPECT_FALSE(fetch(makeRequest("/echo")).getDecodedData());
}

TEST_F(HTTPClient, ABodyPastItsLimitFailsAndNoneOfItComesBack) {
    constexpr size_t kLimit = 100'000;
    // A body of exactly the limit passes and one byte more fails, chunked or not. A chunked body
    // announces no total length, so its size shows only as it arrives. The last case has a limit
    // of 0 and lets 300,000 bytes through.
    const struct {
        size_t limit;
        size_t bytes;
        bool isChunked;
    } cases[] = {
        {kLimit, kLimit, false},    {kLimit, kLimit, true},      {kLimit, kLimit + 1, false},
        {kLimit, kLimit + 1, true}, {kLimit, 20 * kLimit, true}, {0, 3 * kLimit, true},
    };
    for (const auto& [limit, bytes, isChunked] : cases) {
        SCOPED_TRACE(testing::Message() << bytes << (isChunked ? " chunked" : ""));
        const auto request = makeRequest("/bytes");
        request->setMaxResponseSize(limit);
        // The server does not look at X-Plain, which just fills the second place in the list when
        // the body is not to be chunked.
        request->setHeaders({"X-Bytes: " + std::to_string(bytes), isChunked ? "X-Chunked: 1" : "X-Plain: 1"});
        QVHTTPResponse& response = fetch(request);
        const bool fits = limit == 0 || bytes <= limit;
        EXPECT_EQ(response.isSucceed(), fits);
        EXPECT_EQ(response.getResponseData().size(), fits ? bytes : 0);
        // The number in the text is kLimit, the one limit in the table that a body can exceed.
        EXPECT_EQ(response.getErrorBuffer(), fits ? "" : "The response is longer than 100000 bytes");
    }
}

TEST_F(HTTPClient, RefusesEveryOtherProtocolEvenAfterARedirect) {
    // The file really exists, so a client that opened file URLs would return "private" instead of
    // failing for want of a file.
    ASSERT_TRUE(engine::writeFileAtomically(m_folder / "diary", "private"));
    for (const std::string& url : {fileUrlOf(m_folder / "diary"), std::string("ftp://127.0.0.1:1/")}) {
        // The server answers this one with a 302 to the same URL, so each URL is tried both
        // directly and as the target of a redirect.
        const auto redirected = makeRequest("/redirect");
        redirected->setHeaders({"X-To: " + url});
        for (const auto& request : {makeRequest(url), redirected}) {
            QVHTTPResponse& response = fetch(request);
            EXPECT_FALSE(response.isSucceed());
            EXPECT_EQ(response.getResponseData(), "");
            EXPECT_THAT(response.getErrorBuffer(), HasSubstr("Protocol"));
        }
    }
}

TEST_F(HTTPClient, ACookieSurvivesARestartAndIsNeverPrinted) {
    fetch(makeRequest("/login"));
    // The next fetch creates a new client, which can know the cookie only from what the first one
    // stored.
    QVHTTPClient::destroyInstance();
    fetch(makeRequest("/echo"));
    EXPECT_EQ(m_server.getRequests().back().headers.at("Cookie"), "session=sesame");

    const Curl* libcurl = Curl::find();
    ASSERT_TRUE(libcurl);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(libcurl->easy_init(), libcurl->easy_cleanup);
    // libcurl takes a line that starts with "Set-Cookie:" as a header and adds the cookie to the
    // handle without a transfer.
    libcurl->easy_setopt(curl.get(), CURLOPT_COOKIELIST, "Set-Cookie: session=sesame; Domain=example.invalid");
    testing::internal::CaptureStdout();
    QVHTTPClient::print_cookies(curl.get());
    // The name must appear too, otherwise printing nothing at all would pass.
    EXPECT_THAT(testing::internal::GetCapturedStdout(), AllOf(HasSubstr("session"), Not(HasSubstr("sesame"))));
}

/// Sets or, for null, removes environment variables, and puts back what was there before.
class Environment {
public:
    explicit Environment(std::initializer_list<std::pair<const char*, const char*>> variables) {
        for (const auto& [name, value] : variables) {
            const char* before = std::getenv(name);
            // The old value is copied before the variable changes, since setenv may invalidate the
            // pointer from getenv. An empty optional records that the variable was not set, which
            // differs from being set to an empty string.
            m_saved.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    ~Environment() {
        // Restores in the order of saving, so each variable should be listed once.
        for (const auto& [name, value] : m_saved) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST_F(HTTPClient, LoopbackIsReachedDirectlyAndOtherHostsThroughTheUsersProxy) {
    // Stands in for a proxy and answers with the request target. A client sends a proxy the whole
    // URL as target but sends a server just the path, so the answer shows which way was taken.
    const LoopbackServer proxy{
        [](const LoopbackServer::Request& request) { return LoopbackServer::Reply{"proxied " + request.target}; }};
    const std::string address = proxy.getUrl("/");
    // The no_proxy variables are removed so that the settings of the machine running the test
    // cannot exempt a host.
    const Environment environment{{"http_proxy", address.c_str()},
                                  {"HTTP_PROXY", address.c_str()},
                                  {"ALL_PROXY", address.c_str()},
                                  {"no_proxy", nullptr},
                                  {"NO_PROXY", nullptr}};
    // The client used below is created after the variables are set.
    QVHTTPClient::destroyInstance();

    EXPECT_EQ(fetch(makeRequest("/echo")).getResponseData(), "GET:");
    // Whether this machine listens there or not, no loopback form goes through the proxy.
    const std::string port = m_server.getHost().substr(m_server.getHost().find(':'));
    for (const char* host : {"localhost", "127.1.2.3", "[::1]", "[::ffff:127.0.0.1]", "[::ffff:7f00:1]"}) {
        fetch(makeRequest("http://" + std::string(host) + port + "/echo"));
    }
    // Covers the fetch of "/echo" as well as the five hosts above.
    EXPECT_TRUE(proxy.getRequests().empty());
    // Names under .invalid are reserved and do not resolve, so this answer can only come from the
    // proxy.
    EXPECT_EQ(fetch(makeRequest("http://plumeo.invalid/page")).getResponseData(), "proxied http://plumeo.invalid/page");
}

TEST_F(HTTPClient, AHostInTheUsersNoProxyListIsReachedDirectly) {
    const LoopbackServer proxy{
        [](const LoopbackServer::Request& request) { return LoopbackServer::Reply{"proxied " + request.target}; }};
    const std::string address = proxy.getUrl("/");
    // An address of no network, which fails at once when reached directly, without a packet leaving the machine.
    const Environment environment{{"http_proxy", address.c_str()},
                                  {"HTTP_PROXY", nullptr},
                                  {"ALL_PROXY", nullptr},
                                  {"no_proxy", "plumeo.example,0.0.0.1"},
                                  {"NO_PROXY", nullptr}};
    QVHTTPClient::destroyInstance();

    // Matches the second entry of the list, so the whole list has to be read and not just its
    // first name.
    const QVHTTPResponse& direct = fetch(makeRequest("http://0.0.0.1:9/page"));
    EXPECT_FALSE(direct.isSucceed());
    EXPECT_TRUE(proxy.getRequests().empty());
    EXPECT_EQ(fetch(makeRequest("http://plumeo.invalid/page")).getResponseData(), "proxied http://plumeo.invalid/page");
    // The one request is the second fetch, which shows that the proxy was in use while the first
    // went past it.
    EXPECT_EQ(proxy.getRequests().size(), 1u);
}

TEST_F(HTTPClient, TheCookieJarKeepsAHostsNewestCookiesWithinItsBounds) {
    const std::string jar = QVHTTPClient::getInstance()->getCookiesFilePath();
    /// Oldest first.
    const auto cookieNames = [&jar] {
        // A file that is not there reads as empty and gives no names.
        const std::string text = engine::readFile(jar).value_or("");
        EXPECT_LE(text.size(), QVHTTPCookieJar::kMaxBytes);
        std::vector<std::string> names;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            // Lines that start with # are comments, except that the cookie file format marks an
            // HttpOnly cookie with the prefix "#HttpOnly_".
            if (line.empty() || (line.starts_with('#') && !line.starts_with("#HttpOnly_"))) continue;
            // The name and the value are the last two fields, so they are found from the end. In a
            // line ending in "0", "old5" and "v", the last tab stands before "v" and the one
            // before it ahead of "old5". An empty value leaves the last tab at the end of the
            // line, which works the same way.
            const size_t valueTab = line.rfind('\t');
            const size_t nameTab = line.rfind('\t', valueTab - 1);
            names.push_back(line.substr(nameTab + 1, valueTab - nameTab - 1));
        }
        return names;
    };
    const auto setCookie = [this](const std::string& cookie) {
        const auto request = makeRequest("/cookie");
        // The server sends the text of this header back as Set-Cookie.
        request->setHeaders({"X-Cookie: " + cookie});
        fetch(request);
    };

    // Fills the jar to its total bound with cookies of a single host, far from what one host may
    // keep, so the next cookie makes the client trim them.
    std::string file = "# Netscape HTTP Cookie File\n";
    for (size_t i = 0; i < QVHTTPCookieJar::kMaxCookies; ++i) {
        file += "127.0.0.1\tFALSE\t/\tFALSE\t0\told" + std::to_string(i) + "\tv\n";
    }
    ASSERT_TRUE(engine::writeFileAtomically(jar, file));
    fetch(makeRequest("/login"));
    std::vector<std::string> names = cookieNames();
    ASSERT_EQ(names.size(), QVHTTPCookieJar::kMaxCookiesPerHost);
    // The session takes one place, so the oldest survivor is the total minus the kept number plus
    // one. With a total of 10 and 4 kept, these would be old7, old8, old9 and session, and 10 - 4
    // + 1 is 7.
    EXPECT_EQ(names.front(), "old" + std::to_string(QVHTTPCookieJar::kMaxCookies - names.size() + 1));
    EXPECT_EQ(names.back(), "session");

    // Long values reach the bound in bytes first, and a cookie set again counts as new.
    const std::string value(3000, 'v');
    // The values alone come to 75,000 bytes, so long0 has to make room while long24 stays.
    for (int i = 0; i < 25; ++i) setCookie("long" + std::to_string(i) + '=' + value);
    setCookie("session=renewed");
    // A Max-Age of 0 deletes the cookie, so it must not return to the file as the newest one.
    setCookie("old199=gone; Max-Age=0");
    // The names and the sent header below come from a jar that a new client has read back.
    QVHTTPClient::destroyInstance();
    fetch(makeRequest("/echo"));
    names = cookieNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(std::ranges::count(names, "old199"), 0);
    EXPECT_EQ(names.back(), "session");
    EXPECT_EQ(std::ranges::count(names, "long0"), 0);
    EXPECT_EQ(std::ranges::count(names, "long24"), 1);
    EXPECT_THAT(m_server.getRequests().back().headers.at("Cookie"), HasSubstr("session=renewed"));
}

TEST_F(HTTPClient, OnlyACookiesValueMayBeEmptyAndItsDomainNamesAHost) {
    const std::string jar = QVHTTPClient::getInstance()->getCookiesFilePath();
    // These two lines have to come through unchanged, the second with an empty value after its
    // last tab.
    const std::string kept = "127.0.0.1\tFALSE\t/\tFALSE\t0\tplain\tv\n127.0.0.1\tFALSE\t/\tFALSE\t0\tblank\t\n";
    // libcurl reads adjacent tabs as one, and a domain without its first dot, so that each of these would come back
    // from it as another cookie.
    ASSERT_TRUE(engine::writeFileAtomically(jar, "# Netscape HTTP Cookie File\n.\tS\t/\tF\t0\t\ts\n" + kept +
                                                     "\tFALSE\t/\tFALSE\t0\tnowhere\tv\n"
                                                     "..\tFALSE\t/\tFALSE\t0\tdots\tv\n"
                                                     "127.0.0.1\tFALSE\t\tFALSE\t0\tpathless\tv\n"));
    // The nameless cookie must be dropped when it arrives from a server too, not just when it is
    // read from the file.
    for (const char* cookie : {"=nameless", "fresh=1"}) {
        const auto request = makeRequest("/cookie");
        request->setHeaders({std::string("X-Cookie: ") + cookie});
        fetch(request);
    }
    // Read back by a new worker, as at the next start.
    QVHTTPClient::destroyInstance();
    fetch(makeRequest("/echo"));
    engine::FileWriter::shared().finish();

    // Compares the whole file, so a bad line that was kept in any form would fail. The new cookie
    // has an expiry of 0 because it was set without a Max-Age.
    EXPECT_EQ(engine::readFile(jar).value_or(""),
              "# Netscape HTTP Cookie File\n" + kept + "127.0.0.1\tFALSE\t/\tFALSE\t0\tfresh\t1\n");
    const std::string sent = m_server.getRequests().back().headers.at("Cookie");
    for (const char* cookie : {"plain=v", "blank=", "fresh=1"}) EXPECT_THAT(sent, HasSubstr(cookie));
    EXPECT_THAT(sent, Not(HasSubstr("nameless")));
}

TEST_F(HTTPClient, ACookieExpiresByTheGamesClock) {
    constexpr double kDay = 24 * 3600;
    // Read before the manual clock is installed, so it is the real time.
    const double now = engine::wallTime();
    // Ten days ahead lies between the two expiries: the cookie good for one day has expired by
    // this clock, and the one good for 20 days has ten left.
    engine::ManualClock clock(now + 10 * kDay);
    engine::Clock::install(&clock);
    const std::string jar = QVHTTPClient::getInstance()->getCookiesFilePath();
    const auto cookie = [](const std::string& name, double expiry) {
        return "127.0.0.1\tFALSE\t/\tFALSE\t" + std::to_string(static_cast<long long>(expiry)) + '\t' + name + "\tv\n";
    };
    // Both are still good by the system's clock, which libcurl reads.
    ASSERT_TRUE(engine::writeFileAtomically(
        jar, "# Netscape HTTP Cookie File\n" + cookie("tomorrow", now + kDay) + cookie("later", now + 20 * kDay)));
    fetch(makeRequest("/echo"));
    // The clock is a local variable, so it is taken out of use before it goes out of scope.
    engine::Clock::install(nullptr);

    EXPECT_EQ(m_server.getRequests().back().headers.at("Cookie"), "later=v");
}

TEST_F(HTTPClient, NoHostsCookiesPushOutAnothersInAJarOfAnyOrder) {
    const std::filesystem::path jar = QVHTTPClient::getInstance()->getCookiesFilePath();
    const auto line = [](const std::string& host, const std::string& name, std::size_t valueBytes) {
        return host + "\tFALSE\t/\tFALSE\t0\t" + name + '\t' + std::string(valueBytes, 'v') + '\n';
    };
    // As an older version wrote it, in no order of age: the service's session comes first, and four hosts hold more
    // cookies than the jar does in all, one of them more bytes than it does.
    std::string file = "# Netscape HTTP Cookie File\n" + line("127.0.0.1", "session", 6);
    // Each of the four hosts gets ten cookies more than one host may keep.
    for (std::size_t i = 0; i < QVHTTPCookieJar::kMaxCookiesPerHost + 10; ++i) {
        for (const char* host : {"a.localhost", "b.localhost", "c.localhost"}) {
            file += line(host, "c" + std::to_string(i), 10);
        }
        file += line("big.localhost", "c" + std::to_string(i), 2000);
    }
    // Makes sure that the sizes above really exceed the byte bound. Otherwise the checks on the
    // size would prove nothing.
    ASSERT_GT(file.size(), QVHTTPCookieJar::kMaxBytes);
    ASSERT_TRUE(engine::writeFileAtomically(jar, file));

    // A host that sets many more cookies still takes nobody else's.
    const std::string port = m_server.getHost().substr(m_server.getHost().find(':'));
    // Each request sets a cookie with a new name, so the host ends with 30 of them, and the room
    // has to come from the hosts that hold many.
    for (int i = 0; i < 30; ++i) {
        const auto request = makeRequest("http://flood.localhost" + port + "/cookie");
        request->setHeaders({"X-Cookie: f" + std::to_string(i) + "=1; Max-Age=3600"});
        fetch(request);
    }
    fetch(makeRequest("/echo"));
    // The six letters are the value that line() wrote. This host has a single cookie, and it must
    // outlast all the trimming.
    EXPECT_EQ(m_server.getRequests().back().headers.at("Cookie"), "session=vvvvvv");

    std::map<std::string, int> perHost;
    // The jar may still be with the file writer, so it is read after that has finished.
    engine::FileWriter::shared().finish();
    const std::string kept = engine::readFile(jar).value_or("");
    EXPECT_LE(kept.size(), QVHTTPCookieJar::kMaxBytes);
    std::istringstream lines(kept);
    for (std::string each; std::getline(lines, each);) {
        if (!each.starts_with('#')) ++perHost[each.substr(0, each.find('\t'))];
    }
    int count = 0;
    for (const auto& [host, cookies] : perHost) count += cookies;
    // The jar must be exactly full: trimming may not drop more cookies than the count calls for.
    EXPECT_EQ(count, static_cast<int>(QVHTTPCookieJar::kMaxCookies));
    EXPECT_EQ(perHost["127.0.0.1"], 1);
    EXPECT_EQ(perHost["flood.localhost"], 30);
    // The host of the large cookies gives up what the size needs, the others what the count needs, evenly.
    EXPECT_LT(perHost["big.localhost"], perHost["a.localhost"]);
    // The two hosts began with equal numbers of equally small cookies, so they may differ by at
    // most the one that an uneven division leaves.
    EXPECT_LE(std::abs(perHost["a.localhost"] - perHost["c.localhost"]), 1);
    EXPECT_EQ(std::filesystem::status(jar.string() + ".damaged").type(), std::filesystem::file_type::regular);
}

TEST_F(HTTPClient, AJarThatIsNoFileOrTooLargeIsKeptAsideAndReplaced) {
    const std::filesystem::path jar = QVHTTPClient::getInstance()->getCookiesFilePath();
    const std::filesystem::path aside = jar.string() + ".damaged";
    // Each case puts something at the jar's path that cannot be used as a jar. Opening a pipe to
    // read would block until a writer came, the link points to a file that does not exist, and the
    // last file is one byte over the bound.
    const struct {
        const char* name;
        std::function<void()> make;
        std::filesystem::file_type type;
    } cases[] = {
        {"pipe", [&] { ASSERT_EQ(mkfifo(jar.c_str(), 0600), 0); }, std::filesystem::file_type::fifo},
        {"folder", [&] { std::filesystem::create_directory(jar); }, std::filesystem::file_type::directory},
        {"link", [&] { std::filesystem::create_symlink(m_folder / "elsewhere", jar); },
         std::filesystem::file_type::symlink},
        {"too large",
         [&] { ASSERT_TRUE(engine::writeFileAtomically(jar, std::string(QVHTTPCookieJar::kMaxFileBytes + 1, '#'))); },
         std::filesystem::file_type::regular},
    };
    for (const auto& [name, make, type] : cases) {
        SCOPED_TRACE(name);
        // The old client goes before the path is prepared, so that a new one meets what make() has
        // put there.
        QVHTTPClient::destroyInstance();
        // Removes what the case before left aside, which could otherwise pass for the result of
        // this one.
        std::filesystem::remove_all(aside);
        make();
        fetch(makeRequest("/login"));
        // Looks at the entry itself and does not follow it, so the link must have been moved as a
        // link.
        EXPECT_EQ(std::filesystem::symlink_status(aside).type(), type);
        EXPECT_THAT(engine::readFile(jar).value_or(""), HasSubstr("\tsession\tsesame"));
        // A write still pending after the removal would put the jar back and get in the way of the
        // next case.
        engine::FileWriter::shared().finish();
        std::filesystem::remove_all(jar);
    }
}

/// The server never answers, so a client that waited for its transfer would be ended by the alarm.
TEST_F(HTTPClient, TheProcessExitsCleanlyInMidTransfer) {
    // In this style the child runs the test binary afresh instead of going on from a fork, which
    // would copy just the calling thread and not the server's or the client's.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitInMidTransfer = [this] {
        m_server.setStalled(true);
        QVHTTPClient::getInstance()->send(makeRequest("/echo"));
        QVHTTPClient::getInstance()->send(makeRequest("/echo"));
        m_server.waitForRequests(1);
        // std::exit does not run the fixture's destructor, so the folder is removed here. Its name
        // carries the id of the child process, so the parent's folder is not touched.
        std::filesystem::remove_all(m_folder);
        // Half the read timeout passes before the stalled transfer could end by itself. The signal
        // kills the process, which then does not count as exiting with code 0.
        alarm(QVHTTPClient::getInstance()->getTimeoutForRead() / 2);
        std::exit(0);
    };
    EXPECT_EXIT(exitInMidTransfer(), testing::ExitedWithCode(0), "");
}

TEST_F(HTTPClient, DestroyingTheClientAbandonsItsTransfers) {
    m_server.setStalled(true);
    QVHTTPClient::getInstance()->send(makeRequest("/echo"));
    m_server.waitForRequests(1);
    QVHTTPClient::destroyInstance();
    // The target is gone as soon as destroyInstance() returns, released on this thread although
    // the transfer was still under way.
    EXPECT_EQ(m_deaths, std::vector{std::this_thread::get_id()});

    // A client created after the destruction must work as usual.
    m_server.setStalled(false);
    EXPECT_TRUE(fetch(makeRequest("/echo")).isSucceed());
    // The one response belongs to the second request, so the abandoned one was not reported, not
    // even late.
    EXPECT_EQ(m_responses.size(), 1u);
}

}  // namespace
}  // namespace qv
