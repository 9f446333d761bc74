/*
 * Runs an HTTP server on the loopback that stands between the game and a sound cloud service, and
 * spoils replies as a `Misbehaviour` asks. A cloud request has its form parsed and its token
 * exchanged, goes on to the inner service, and has its reply reshaped on the way back; a picture
 * comes from the misbehaviour or from that service. Replies that count as hostile draw on one
 * shared budget through `takeHostileReply`. The handlers run on several threads, so the tally, the
 * tokens given and the refused calls are touched under `m_mutex`, while the misbehaviour is read
 * without it, as no method here changes it after construction.
 */
#include "tools/hostile/src/Peer.h"

#include <httplib.h>

#include <chrono>
#include <random>

#include "framework/src/data/Json.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "framework/src/utils/Sha1.h"
#include "framework/src/utils/Strings.h"

namespace hostile {

namespace json = qv::json;

namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Requests answered at once. A trickling picture keeps one of these threads busy until its last
// byte.
constexpr int kThreads = 4;
constexpr int kStatusNotFound = 404;
constexpr int kStatusBadGateway = 502;
constexpr int kStatusUnavailable = 503;
/// How often a trickling picture looks whether its client has gone.
constexpr int kTricklePollMilliseconds = 20;
/// As long as a token of the development service.
constexpr std::size_t kTokenLength = 40;
// With the 16 hexadecimal digits of the counter in `makeToken` this adds up to `kTokenLength`,
// where `findServiceToken` splits a token. The three must change together.
constexpr std::size_t kSecretLength = 24;
// Needs no escaping in JSON or in a form, so a filler keeps its length on the way to the game and
// back.
constexpr char kFiller = 'a';
/// A year, so that every cookie is kept in the jar.
constexpr const char* kCookieLife = "; Max-Age=31536000; Path=/";

/// A body of `filler` bytes between a prefix and a suffix, written piece by piece, so that the peer never holds it.
void setHugeContent(httplib::Response& response, const std::string& prefix, std::size_t filler,
                    const std::string& suffix) {
    // The server calls the provider again with the offset moved on by what was written, so each
    // call writes one piece of one part. With a prefix of 12 bytes, a filler of 100,000 and a
    // suffix of 2, the calls come at offsets 0, 12, 65,548 and 100,012, and write 12, 65,536,
    // 34,464 and 2 bytes.
    const std::size_t length = prefix.size() + filler + suffix.size();
    response.set_content_provider(length, "application/json",
                                  [prefix, filler, suffix](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      // Shared by all huge replies, so the memory they take here
                                      // does not grow with the filler. The prefix and the suffix
                                      // are captured by value, as the provider runs after the
                                      // handler has returned.
                                      static const std::string kPiece(64 * 1024, kFiller);
                                      if (offset < prefix.size())
                                          return sink.write(prefix.data() + offset, prefix.size() - offset);
                                      // From here the offset counts from the start of the filler,
                                      // and further down from the start of the suffix. An empty
                                      // prefix falls straight through to the filler.
                                      offset -= prefix.size();
                                      if (offset < filler)
                                          return sink.write(kPiece.data(), std::min(kPiece.size(), filler - offset));
                                      offset -= filler;
                                      return sink.write(suffix.data() + offset, suffix.size() - offset);
                                  });
}

// Writes the fields as a form, escaping the values but not the names. `Params` is sorted by name,
// so the same fields give the same text whatever order they came in; `takeErrorPage` relies on
// this to recognise a call.
std::string encodeForm(const httplib::Params& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        std::string escaped = value;
        if (!qv::escapeValue(escaped)) throw std::runtime_error("the peer cannot escape a field of " + name);
        form += (form.empty() ? "" : "&") + name + '=' + escaped;
    }
    return form;
}

// The test for an object comes first, because `isMember` may not be asked of an array or a string.
bool isAnswered(const Json::Value& reply) {
    return reply.isObject() && !reply.isMember("error");
}

/// Calls `change` on the results of each call in a reply, a batch's included, with the call's method.
template <class Change>
void changeResults(Json::Value& reply, const Change& change) {
    // The results are handed over by reference, so `change` edits the reply in place. A reply
    // without a method passes an empty name, as a null reads as an empty string.
    if (!reply.isObject()) return;
    if (reply["method"] != "batch") return change(reply["method"].asString(), reply["results"]);
    for (Json::Value& each : reply["results"]) {
        if (each.isObject()) change(each["method"].asString(), each["results"]);
    }
}

/// Made-up friend `index` of a list of `count`, whose ids start at `firstId`, in the form of the service, or briefly in
/// what the game reads alone.
Json::Value makeFriend(int index, int count, long firstId, const std::string& firstName, bool isBrief) {
    // Consecutive from `firstId`: with 300, friend 2 has the id 200000000000302. The `zpid` is a
    // hash of the id, so the same id brings the same one in every list.
    const std::string id = std::to_string(200000000000000 + firstId + index);
    Json::Value entry =
        isBrief ? Json::Value(Json::objectValue) : json::objectOf({{"zpid", qv::sha1Hex(id).substr(0, 16)}});
    entry["facebook"] = json::objectOf({{"nid", id}});
    // An empty `firstName` becomes "Friend"; the index as last name tells the friends of one list
    // apart.
    if (!isBrief) {
        entry["facebook"]["firstname"] = firstName.empty() ? "Friend" : firstName;
        entry["facebook"]["lastname"] = std::to_string(index);
    }
    entry["data"]["game_data"]["current_best_score"]["best_score"] = friendScore(index, count);
    return entry;
}

Json::Value listFriends(int count, long firstId, const std::string& firstName) {
    Json::Value friends = Json::arrayValue;
    for (int index = 0; index < count; ++index) friends.append(makeFriend(index, count, firstId, firstName, false));
    return friends;
}

/// As many brief friends as a reply of `bytes` holds, each counted as long as the best, whose score is the longest.
Json::Value fillFriends(std::size_t bytes) {
    // Room for the rest of the reply, and for a score of more digits.
    constexpr std::size_t kEnvelopeBytes = 1024;
    // Friend 0 of a list of one is also its last, so it carries the best score, 99,992, whose five
    // digits no other score exceeds. The 2 leaves room for the comma between entries. Were an
    // entry 100 bytes with it, 101,024 bytes would give 1,000 friends. `bytes` must be above
    // `kEnvelopeBytes`, since the subtraction is unsigned.
    const std::size_t entryBytes = json::compact(makeFriend(0, 1, 0, "", true)).size() + 2;
    const int count = static_cast<int>((bytes - kEnvelopeBytes) / entryBytes);
    Json::Value friends = Json::arrayValue;
    for (int index = 0; index < count; ++index) friends.append(makeFriend(index, count, 0, "", true));
    return friends;
}

// Hexadecimal digits alone, so the secret passes through JSON and forms unchanged.
std::string drawSecret() {
    std::random_device chance;
    return qv::sha1Hex(std::to_string(chance()) + std::to_string(chance())).substr(0, kSecretLength);
}

}  // namespace

namespace {

// Ordinary scores run from 1 to this number, which leaves the number above it to the best friend
// alone.
constexpr int kSpread = 99'991;

}  // namespace

// The last friend is the best, so a reader that stops early misses the top score. The others are
// scattered: index 1 gives 7,920, and index 13 gives 102,947, which wraps to 2,956 and so scores
// 2,957. The step and the spread share no factor, so the first 99,991 indexes give different
// scores. The product is taken as a `long` because a large index would overflow an `int`.
int friendScore(int index, int count) {
    constexpr int kStep = 7'919;
    if (index == count - 1) return kSpread + 1;
    return static_cast<int>(static_cast<long>(index) * kStep % kSpread) + 1;
}

int bestFriendScore(int count) {
    return count > 0 ? kSpread + 1 : 0;
}

// From two friends up this is 1, the score of index 0; a lone friend is both best and worst, with
// 99,992, and an empty list gives 0.
int worstFriendScore(int count) {
    int worst = count > 0 ? kSpread + 1 : 0;
    for (int index = 0; index < count; ++index) worst = std::min(worst, friendScore(index, count));
    return worst;
}

Peer::Peer(const std::filesystem::path& folder, const qv::Settings& settings, Misbehaviour misbehaviour)
    : m_service(folder, settings),
      m_misbehaviour(std::move(misbehaviour)),
      m_secret(drawSecret()),
      m_http(std::make_unique<httplib::Server>()) {
    using httplib::Request;
    using httplib::Response;

    // The group in the pattern is what `answerCloud` reads to tell a login from a call. The body
    // arrives in pieces and is gathered whole first, because `takeErrorPage` searches its raw
    // text.
    m_http->Post("/[^/]+/cloud/(auth|call)",
                 [this](const Request& request, Response& response, const httplib::ContentReader& reader) {
                     std::string form;
                     reader([&](const char* bytes, size_t size) {
                         form.append(bytes, size);
                         return true;
                     });
                     answerCloud(request, response, form);
                 });
    m_http->Get("/([0-9]+)/picture",
                [this](const Request& request, Response& response) { answerPicture(request, response); });
    // The server tries the patterns in the order they were added, so these two must come last or
    // they would swallow the cloud and picture requests.
    m_http->Get(".*", [this](const Request&, Response& response) { answerAnythingElse(response); });
    m_http->Post(".*", [this](const Request&, Response& response) { answerAnythingElse(response); });
    // The server takes ownership of the pool and deletes it.
    m_http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };

    // Binding before the thread starts makes the port known to `getHost`, and lets a failure be
    // thrown while there is no thread to join.
    m_port = m_http->bind_to_any_port(kLoopback);
    if (m_port < 0) throw std::runtime_error("the peer cannot listen");
    // The constructor then waits for the server to run, since `stop` acts only on a running one: a
    // peer destroyed at once could otherwise wait in `join` for good.
    m_thread = std::thread([this] { m_http->listen_after_bind(); });
    while (!m_http->is_running()) std::this_thread::yield();
}

Peer::~Peer() {
    // Set before the server stops, so that trickling pictures give up their waits; otherwise
    // `join` would last as long as the slowest of them.
    m_isStopping = true;
    m_http->stop();
    m_thread.join();
}

std::string Peer::getHost() const {
    // The brackets make the port a string first. Without them `kLoopback + ':'` would move a
    // pointer instead of joining text.
    return kLoopback + (':' + std::to_string(m_port));
}

// Error pages not retried are counted at the moment of asking, as the refused calls still waiting
// to come back.
Tally Peer::getTally() const {
    const std::lock_guard lock(m_mutex);
    Tally tally = m_tally;
    tally.unretriedErrorPages = static_cast<int>(m_refusedCalls.size());
    return tally;
}

// Takes one turn from the budget, if any is left. A negative budget has no end, and 2 gives true
// twice and then false. Testing and counting under one lock keeps two threads from sharing the
// last turn. Since a true result spends a turn, callers ask this last among their conditions, and
// with `m_mutex` free.
bool Peer::takeHostileReply() {
    const std::lock_guard lock(m_mutex);
    if (m_misbehaviour.hostileReplies >= 0 && m_tally.hostileReplies >= m_misbehaviour.hostileReplies) return false;
    ++m_tally.hostileReplies;
    return true;
}

// The numbering runs on across replies, so each cookie is a new one to the jar: at 3 a reply, the
// first sets flood0 to flood2 and the second flood3 to flood5. `set_header` adds a line and does
// not replace the one before.
void Peer::setCookies(httplib::Response& response) {
    const std::lock_guard lock(m_mutex);
    for (int count = 0; count < m_misbehaviour.newCookiesPerReply; ++count) {
        response.set_header("Set-Cookie", "flood" + std::to_string(m_tally.cookies++) + "=1" + kCookieLife);
    }
}

// Gives the game a token of the peer's own and remembers which service token it stands for. The
// first login gets the secret followed by 0000000000000001. A tail starts with an ampersand, so a
// client that sends it unescaped in a form loses the tail, which `findServiceToken` notices. The
// filler is not in the result: the caller streams it after the token.
std::string Peer::makeToken(const std::string& serviceToken, std::size_t fillerLength) {
    const std::lock_guard lock(m_mutex);
    char counter[17];
    std::snprintf(counter, sizeof counter, "%016x", ++m_tally.logins);
    const std::string stem = m_secret + counter;
    const std::string tail = m_misbehaviour.isTokenWithAmpersand ? "&tail=" + m_secret : "";
    m_givenTokens[stem] = {serviceToken, tail, fillerLength};
    return stem + tail;
}

std::string Peer::findServiceToken(const std::string& token) {
    const std::lock_guard lock(m_mutex);
    // The stem finds the entry, then the rest must match exactly: the tail, or the right number of
    // filler bytes. The `min` keeps `substr` from throwing on a token shorter than a stem. An
    // unknown or shortened token counts as cut and is forwarded as an empty one.
    const auto given = m_givenTokens.find(token.substr(0, kTokenLength));
    const std::string_view tail = std::string_view(token).substr(std::min(token.size(), kTokenLength));
    const bool isWhole = given != m_givenTokens.end() &&
                         (given->second.fillerLength > 0 ? tail.size() == given->second.fillerLength &&
                                                               tail.find_first_not_of(kFiller) == std::string::npos
                                                         : tail == given->second.tail);
    if (!isWhole) {
        ++m_tally.cutTokens;
        return "";
    }
    ++m_tally.wholeTokens;
    return given->second.serviceToken;
}

// Passes back the body alone, without the status of the service; a service that does not answer
// gives an empty body.
std::string Peer::forward(const std::string& path, const std::string& form) const {
    httplib::Client service(kLoopback, m_service.getPort());
    const auto reply = service.Post(path.c_str(), form, "application/x-www-form-urlencoded");
    return reply ? reply->body : "";
}

void Peer::answerCloud(const httplib::Request& request, httplib::Response& response, const std::string& form) {
    setCookies(response);
    // Decided before anything is forwarded, so the service never sees a call answered this way.
    if (m_misbehaviour.hugeBodyBytes > 0 && takeHostileReply()) {
        return setHugeContent(response, "{\"padding\":\"", m_misbehaviour.hugeBodyBytes, "\"}");
    }

    httplib::Params fields;
    httplib::detail::parse_query_text(form, fields);
    const bool isLogin = request.matches[1] == "auth";
    // Comes before the push is counted and forwarded, so a refused push leaves no trace in either
    // place until it is sent again.
    if (!isLogin && takeErrorPage(form)) {
        response.status = kStatusUnavailable;
        return response.set_content("<html><body>" + std::string(m_misbehaviour.errorPageBytes, ' ') + "</body></html>",
                                    "text/html");
    }
    if (!isLogin) {
        if (const auto method = fields.find("method"); method != fields.end() && method->second == "pushData") {
            const auto data = fields.find("data");
            countPush(data == fields.end() ? std::string() : data->second);
        }
        const auto token = fields.find("token");
        const std::string serviceToken = findServiceToken(token == fields.end() ? "" : token->second);
        // The game knows the peer's tokens and the service knows its own. `Params` may hold a name
        // twice, so the old token has to go before the new one is added.
        fields.erase("token");
        fields.emplace("token", serviceToken);
    }
    Json::Value reply = json::parse(forward(request.path, encodeForm(fields))).value_or(Json::nullValue);
    if (reply.isNull()) {
        response.status = kStatusBadGateway;
        return;
    }

    if (isLogin) {
        if (!m_misbehaviour.loginPadding.empty() && takeHostileReply()) {
            return setPaddedLogin(response, reply);
        }
        if (const auto token = json::get<std::string>(reply, "token")) {
            if (m_misbehaviour.hugeTokenBytes > 0 && takeHostileReply()) {
                const std::string given = makeToken(*token, m_misbehaviour.hugeTokenBytes);
                // The token moves to the end of the text so that its filler can be streamed:
                // `{"a":1}` loses its brace, then gains the member, the filler and the closing
                // `"}`. The comma relies on the reply having another member.
                reply.removeMember("token");
                std::string text = json::compact(reply);
                text.pop_back();
                return setHugeContent(response, text + ",\"token\":\"" + given, m_misbehaviour.hugeTokenBytes, "\"}");
            }
            reply["token"] = makeToken(*token, 0);
        }
        std::string text = json::compact(reply);
        if (m_misbehaviour.isTokenMemberEscaped) text = qv::replace(text, "\"token\":", "\"tok\\u0065n\":");
        return response.set_content(text, "application/json");
    }

    // An error reply is passed on as it is and spends no turn.
    if (m_misbehaviour.hugeResultsBytes > 0 && isAnswered(reply) && takeHostileReply()) {
        const std::string prefix =
            "{\"type\":\"call\",\"method\":" + json::compact(reply["method"]) + ",\"results\":\"";
        return setHugeContent(response, prefix, m_misbehaviour.hugeResultsBytes, "\"}");
    }
    if (const auto hostile = reshapeReply(reply)) return response.set_content(*hostile, "application/json");
    int friendsListed = 0;
    if (m_misbehaviour.friends > 0 || m_misbehaviour.friendsFillBytes > 0) {
        long firstId = 0;
        if (m_misbehaviour.areFriendsNewEachTime) {
            const std::lock_guard lock(m_mutex);
            // Starts after all the ids handed out so far: with 300 friends a list, the second list
            // begins at 300 and shares nobody with the first.
            firstId = static_cast<long>(m_tally.friendLists) * m_misbehaviour.friends;
        }
        changeResults(reply, [this, firstId, &friendsListed](const std::string& method, Json::Value& results) {
            if (method != "getFriends") return;
            results = m_misbehaviour.friendsFillBytes > 0
                          ? fillFriends(m_misbehaviour.friendsFillBytes)
                          : listFriends(m_misbehaviour.friends, firstId, m_misbehaviour.friendName);
            // Stays 0 when neither the reply nor its batch has a friends list, which leaves the
            // friends' figures in the tally alone.
            friendsListed = static_cast<int>(results.size());
        });
    }
    std::string text = json::compact(reply);
    const std::lock_guard lock(m_mutex);
    if (friendsListed > 0) {
        ++m_tally.friendLists;
        // The size and the count are kept together, from the largest reply.
        if (text.size() > m_tally.friendsReplyBytes) {
            m_tally.friendsReplyBytes = text.size();
            m_tally.friendsListed = friendsListed;
        }
    }
    // True once the budget is spent, or when it has no end. Calls answered while turns remain are
    // left out, so `answeredCalls` shows the game going on after the hostility.
    const bool isHonestNow =
        m_misbehaviour.hostileReplies < 0 || m_tally.hostileReplies >= m_misbehaviour.hostileReplies;
    if (isAnswered(reply) && isHonestNow) ++m_tally.answeredCalls;
    response.set_content(text, "application/json");
}

bool Peer::takeErrorPage(const std::string& form) {
    const std::string& method = m_misbehaviour.shapedMethod;
    // The raw text is searched, so a batch that names the method inside its data is refused as
    // well.
    if (m_misbehaviour.errorPageBytes == 0 || method.empty() || form.find(method) == std::string::npos) return false;
    // A call sent again is the same form but for its stamp and its signature, and one of another session was given
    // up with that session, as a new identity's login gives up the old one's calls.
    httplib::Params fields;
    httplib::detail::parse_query_text(form, fields);
    for (const char* changing : {"t", "h"}) fields.erase(changing);
    const auto token = fields.find("token");
    const std::string session = token == fields.end() ? "" : token->second;
    const std::string call = encodeForm(fields);
    const auto now = std::chrono::steady_clock::now();
    {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_refusedCalls, [&session](const auto& refused) { return refused.second.session != session; });
        // The call has come back, so it is no longer waiting, whether it is now answered or
        // refused again. Refused at 10 s and back at 12.5 s, it counts as a wait of 2.5 s. This
        // must come before the budget is asked, or a retry that finds the budget spent would still
        // count as missing.
        if (const auto refused = m_refusedCalls.find(call); refused != m_refusedCalls.end()) {
            const std::chrono::duration<double> waited = now - refused->second.time;
            m_tally.longestRetrySeconds = std::max(m_tally.longestRetrySeconds, waited.count());
            m_refusedCalls.erase(refused);
        }
    }
    // Takes the mutex itself, which is why the block above ends first.
    if (!takeHostileReply()) return false;
    const std::lock_guard lock(m_mutex);
    ++m_tally.errorPages;
    m_refusedCalls[call] = {now, session};
    return true;
}

void Peer::countPush(const std::string& data) {
    // A push with no data, or with data that is not a JSON object, counts as empty as well as a
    // push.
    const bool isCopy = json::parse(data).value_or(Json::nullValue).isObject();
    const std::lock_guard lock(m_mutex);
    ++m_tally.pushes;
    if (!isCopy) ++m_tally.emptyPushes;
}

void Peer::setPaddedLogin(httplib::Response& response, Json::Value& reply) {
    // The login has to work in spite of its padding, so the token is exchanged here too. The
    // padding is put in unquoted and must be a whole JSON value.
    if (const auto token = json::get<std::string>(reply, "token")) reply["token"] = makeToken(*token, 0);
    std::string text = json::compact(reply);
    text.pop_back();
    response.set_content(text + ",\"padding\":" + m_misbehaviour.loginPadding + '}', "application/json");
}

// Returns the text to send, or nothing when `answerCloud` should carry on with the reply. Only the
// outer method is looked at, not the calls inside a batch.
std::optional<std::string> Peer::reshapeReply(Json::Value& reply) {
    const Misbehaviour& misbehaviour = m_misbehaviour;
    if (!reply.isObject() || !isAnswered(reply)) return std::nullopt;
    const std::string method = reply["method"].asString();
    if (method == misbehaviour.shapedMethod && !misbehaviour.shapedResults.empty() && takeHostileReply()) {
        // The old results go first, so that the text has the member once. The new ones are joined
        // on as text, so however deep or wide they are, they are never parsed here.
        reply.removeMember("results");
        std::string text = json::compact(reply);
        text.pop_back();
        return text + ",\"results\":" + misbehaviour.shapedResults + '}';
    }
    if (misbehaviour.pulledRecords.isNull() && misbehaviour.pulledProgress.isNull()) return std::nullopt;
    // Announcing the pull spends the turn; the `pullData` below spends none, so a budget of one
    // still covers both steps.
    if (method == "checkSaveStatus" && takeHostileReply()) {
        reply["results"] = "PULL";
        return json::compact(reply);
    }
    if (method != "pullData") return std::nullopt;
    Json::Value& data = json::makeObject(reply["results"]["data"]);
    // Records replace those of the same name in the service's copy. With only progress given, the
    // null records have no members and the loop does nothing.
    for (const std::string& section : misbehaviour.pulledRecords.getMemberNames()) {
        Json::Value& records = json::makeObject(data[section]);
        for (const std::string& name : misbehaviour.pulledRecords[section].getMemberNames()) {
            records[name] = misbehaviour.pulledRecords[section][name];
        }
    }
    if (!misbehaviour.pulledProgress.isNull())
        data[qv::QVCloudUserDataDocument::kProgressKey] = misbehaviour.pulledProgress;
    const std::lock_guard lock(m_mutex);
    ++m_tally.hostilePulls;
    return json::compact(reply);
}

void Peer::answerPicture(const httplib::Request& request, httplib::Response& response) {
    setCookies(response);
    {
        const std::lock_guard lock(m_mutex);
        // Counted by friend id before any misbehaviour, so requests that end badly are in the
        // tally too.
        ++m_tally.pictures[request.matches[1]];
    }
    if (m_misbehaviour.hugeBodyBytes > 0 && takeHostileReply()) {
        return setHugeContent(response, "", m_misbehaviour.hugeBodyBytes, "");
    }
    std::string face = m_misbehaviour.face;
    if (face.empty()) {
        httplib::Client service(kLoopback, m_service.getPort());
        const auto picture = service.Get(request.path.c_str());
        if (!picture) {
            response.status = kStatusBadGateway;
            return;
        }
        // The service's status goes along with its body, so a missing picture stays missing.
        response.status = picture->status;
        face = picture->body;
    }
    if (m_misbehaviour.pictureSeconds > 0) return trickle(response, std::move(face));
    response.set_content(face, "image/png");
}

void Peer::trickle(httplib::Response& response, std::string face) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto duration = std::chrono::duration<double>(m_misbehaviour.pictureSeconds);
    // Read before `face` is moved into the provider, which must own the bytes because it runs
    // after this method has returned.
    const std::size_t length = face.size();
    const auto provider = [this, start, duration, face = std::move(face)](std::size_t offset, std::size_t,
                                                                          httplib::DataSink& sink) {
        const auto seconds = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
        // A byte at a time, each when its share of the duration has passed.
        const auto due = start + std::chrono::duration_cast<Clock::duration>(duration * (offset + 1.0) / face.size());
        // Ends when the byte is due, the peer stops or the client leaves. Due times count from the
        // start, so late wake-ups do not add up: 1,000 bytes over 10 s put byte 499 at 5 s, and
        // bytes already overdue go out without a wait.
        while (Clock::now() < due && !m_isStopping && sink.is_writable()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kTricklePollMilliseconds));
        }
        const bool isWritten = !m_isStopping && sink.is_writable() && sink.write(face.data() + offset, 1);
        // Recorded at the last byte or at the point of giving up, so a picture that the client
        // abandons shows how long it was borne.
        if (!isWritten || offset + 1 == face.size()) {
            const std::lock_guard lock(m_mutex);
            m_tally.longestPictureSeconds = std::max(m_tally.longestPictureSeconds, seconds());
        }
        // False makes the server break off the reply.
        return isWritten;
    };
    response.set_content_provider(length, "image/png", provider);
}

void Peer::answerAnythingElse(httplib::Response& response) {
    setCookies(response);
    if (m_misbehaviour.hugeBodyBytes > 0 && takeHostileReply()) {
        return setHugeContent(response, "{\"padding\":\"", m_misbehaviour.hugeBodyBytes, "\"}");
    }
    // Reached by requests outside the cloud and picture paths, and the cookies set above go out
    // with this refusal too.
    response.status = kStatusNotFound;
}

}  // namespace hostile
