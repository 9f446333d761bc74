/*
 * Answers the cloud protocol: it checks a form's signature, finds the session by its token and
 * runs the named method from a table. A method gets a Call, loads the account from its file,
 * changes it and stores it again; to fail, it throws a Refusal, which callMethod turns into an
 * error reply. Logging in comes first, because it creates the session that later calls need. The
 * session also remembers which copy the device last saw, and pushData uses this to decide whether
 * the history may be kept.
 */
#include "tools/service/src/Cloud.h"

#include <algorithm>
#include <charconv>
#include <random>

#include "framework/src/data/Json.h"
#include "framework/src/network/cloud/QVCloudError.h"
#include "framework/src/utils/Sha1.h"
#include "tools/service/src/Account.h"
#include "tools/service/src/Friends.h"

namespace service {

namespace json = qv::json;
using json::objectOf;

namespace {

/// Thrown by a method to answer with an error.
struct Refusal {
    int code;
    std::string reason;

    Json::Value toReply() const { return objectOf({{"error", reason}, {"code", code}}); }
};

/// One call in the hands of its method.
struct Call {
    // These are references, so a Call must not outlive the request that it was built for.
    const std::filesystem::path& folder;
    Cloud::Session& session;
    const Json::Value& params;

    // Reads the file anew each time. A change must therefore be made and stored on one and the
    // same object, not on the results of two calls.
    Account account() const { return {folder, session.zpid}; }

    std::string text(const char* name) const {
        if (const auto value = json::get<std::string>(params, name)) return *value;
        throw missing(name);
    }

    /// A number in a batch, a text in the single form.
    int integer(const char* name) const {
        // Tries a JSON number first, then decimal text. "12" gives 12, but "12x" stops at the x
        // and is refused, as is a text without digits or a number too large for an int. Reading
        // *end is valid because a std::string ends in a null character.
        if (const auto value = json::get<int>(params, name)) return *value;
        const std::string digits = text(name);
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || *end != '\0') throw missing(name);
        return value;
    }

    static Refusal missing(const std::string& name) { return {qv::kCloudErrorMissingArgument, "missing " + name}; }
};

// Turns a failed write into a Refusal, so the lines after a call to it run only once the account
// has been written.
void store(const Account& account) {
    if (!account.store()) throw Refusal{Cloud::kErrorStorage, "cannot store the account"};
}

Json::Value describe(Account::Copy copy) {
    return objectOf({{"UI", copy.id}, {"V", copy.version}});
}

Json::Value checkSaveStatus(const Call& call) {
    const Account account = call.account();
    const Account::Copy device = {call.integer("UIl"), call.integer("Vl")};
    // The ids alone are compared: a device that played on from the current copy has still seen it.
    // For an account without a save both ids can be 0, which counts as seen too.
    if (device.id == account.getCopy().id) call.session.seenCopyId = device.id;
    return account.compare(device);
}

Json::Value pullData(const Call& call) {
    const Account account = call.account();
    // Being handed the copy counts as having seen it, so a push that follows keeps the history.
    call.session.seenCopyId = account.getCopy().id;
    Json::Value results = describe(account.getCopy());
    results["data"] = account.getData();
    return results;
}

Json::Value pushData(const Call& call) {
    // The save comes as JSON text inside the form. Text that does not parse, or that parses to
    // something else such as "[]", is refused like a missing argument.
    const Json::Value data = json::parse(call.text("data")).value_or(Json::nullValue);
    if (!data.isObject()) throw Call::missing("data");

    Account account = call.account();
    // Another device may have pushed since this one was told to. That device must not be made to give its save up.
    if (call.session.seenCopyId != account.getCopy().id) account.forgetHistory();
    // A bad "Vl" throws here, perhaps after the history was dropped, but only this local account
    // has changed and the file stays as it was.
    account.push(data, call.integer("Vl"));
    store(account);
    // The push drew a new id. Without this line the same device's next push would seem to
    // overwrite an unseen copy and would drop the history.
    call.session.seenCopyId = account.getCopy().id;
    return describe(account.getCopy());
}

Json::Value resetVersion(const Call& call) {
    Account account = call.account();
    // The save stays, but without history the current copy is {0, 0}, so compare() answers "PUSH"
    // to every device until one has pushed.
    account.forgetHistory();
    store(account);
    return true;
}

Json::Value getHistory(const Call& call) {
    const Account account = call.account();
    return objectOf(
        {{"UIs", account.getCopy().id}, {"Vs", account.getCopy().version}, {"history", account.getHistory()}});
}

Json::Value setInbox(const Call& call) {
    const std::string zpid = call.text("zpid");
    // The zpid becomes part of a file name, so characters such as slashes and dots are refused.
    // The lambda takes an unsigned char because std::isalnum is undefined for negative values.
    if (zpid.empty() || !std::ranges::all_of(zpid, [](unsigned char c) { return std::isalnum(c); })) {
        throw Call::missing("zpid");
    }
    // The recipient need not have logged in before: a missing file gives an empty account, and
    // storing it creates the file with the message in it.
    Account recipient(call.folder, zpid);
    recipient.getInbox().append(objectOf({{"from", call.session.zpid}, {"data", call.text("data")}}));
    store(recipient);
    return true;
}

Json::Value deleteInbox(const Call& call) {
    Account account = call.account();
    Json::Value removed;
    // An index outside the inbox, a negative one included, answers false and leaves the file
    // untouched. After a removal the later messages move down by one, so a client that deletes
    // several must allow for that.
    if (!account.getInbox().removeIndex(call.integer("index"), &removed)) return false;
    store(account);
    return true;
}

// A form without the token is refused by text() as a missing argument; an empty token gets an
// error code of its own.
void requireSocialToken(const Call& call) {
    if (call.text("accessToken").empty()) throw Refusal{qv::kCloudErrorInvalidFBToken, "invalid access token"};
}

Json::Value getFriends(const Call& call) {
    requireSocialToken(call);
    return listFriends();
}

Json::Value sendOpenGraph(const Call& call) {
    requireSocialToken(call);
    return true;
}

/// For what a real service would pass on to others.
Json::Value acknowledge(const Call&) {
    return true;
}

constexpr double kStoreShare = 0.7;
constexpr double kUnitsPerEuro = 1.1;

// The values are plain function pointers, so a lambda here cannot capture and takes all its state
// from the Call. "batch" is not listed because call() handles it beforehand; a batch inside a
// batch is therefore answered as an unknown method.
const std::map<std::string, Json::Value (*)(const Call&)> kMethods = {
    {"checkSaveStatus", checkSaveStatus},
    {"pullData", pullData},
    {"pushData", pushData},
    {"resetVersion", resetVersion},
    {"getHistory", getHistory},
    {"getInbox", [](const Call& call) -> Json::Value { return call.account().getInbox(); }},
    {"setInbox", setInbox},
    {"deleteInbox", deleteInbox},
    {"getFriends", getFriends},
    {"sendOpenGraph", sendOpenGraph},
    {"getConfig", [](const Call&) { return objectOf({}); }},
    {"getAppleRates",
     [](const Call&) {
         return objectOf({{"apple_rate", kStoreShare}});
     }},
    {"getEuroRates",
     [](const Call&) {
         return objectOf({{"currency", kUnitsPerEuro}});
     }},
    {"resolveConflict", acknowledge},
    {"sendNotification", acknowledge},
    {"setAction", acknowledge},
    {"setCRM", acknowledge},
    {"setInsight", acknowledge},
    {"setNotificationToken", acknowledge},
};

std::string drawToken() {
    std::random_device chance;
    std::string noise;
    for (int i = 0; i < 5; ++i) noise += std::to_string(chance());
    return qv::sha1Hex(noise);
}

Json::Value replyTo(const Json::Value& method, const Json::Value& results) {
    return objectOf({{"type", "call"}, {"method", method}, {"results", results}});
}

const Refusal kUnsigned = {Cloud::kErrorInvalidSignature, "invalid signature"};

}  // namespace

Cloud::Cloud(std::filesystem::path folder, std::string appKey, std::string signingSecret)
    : m_folder(std::move(folder)), m_appKey(std::move(appKey)), m_signingSecret(std::move(signingSecret)) {}

// The hash covers the text of "t" followed directly by the secret, so a client must join them in
// that order. A missing "h" reads as null, which equals no text.
bool Cloud::isSigned(const Json::Value& form) const {
    const auto stamp = json::get<std::string>(form, "t");
    return stamp && form["h"] == qv::sha1Hex(*stamp + m_signingSecret);
}

Json::Value Cloud::authenticate(const Json::Value& form) {
    if (!isSigned(form)) return kUnsigned.toReply();
    if (form["key"] != m_appKey) return Refusal{kErrorInvalidKey, "invalid application key"}.toReply();
    const auto identity = json::get<std::string>(form, "nid");
    if (!identity) return Call::missing("nid").toReply();

    const std::string token = drawToken();
    // Each login adds a session of its own. Its seenCopyId starts empty, which differs from every
    // id, even 0, so a push before any status check or pull drops the history.
    const Session& session = m_sessions[token] = {Account::zpidOf(*identity)};
    return objectOf({{"type", "auth"}, {"token", token}, {"zpid", session.zpid}});
}

Json::Value Cloud::call(const Json::Value& form) {
    if (!isSigned(form)) return kUnsigned.toReply();
    const auto session = m_sessions.find(form["token"].asString());
    if (session == m_sessions.end()) return Refusal{qv::kCloudErrorInvalidToken, "invalid token"}.toReply();
    // In the single form the arguments stand beside "method" and "token", so the form itself
    // serves as the parameters.
    return form["method"] == "batch" ? callBatch(session->second, form)
                                     : callMethod(session->second, form["method"], form);
}

// Runs the calls in order on one session, so a pull early in the batch counts for a push later in
// it. A refused call yields an error in its own place and the rest still run; the replies keep the
// order of the calls.
Json::Value Cloud::callBatch(Session& session, const Json::Value& params) const {
    const Json::Value calls = json::parse(params["batch"].asString()).value_or(Json::nullValue);
    if (!calls.isArray()) return Call::missing("batch").toReply();

    Json::Value replies = Json::arrayValue;
    for (const Json::Value& call : calls) {
        Json::Value& reply =
            replies.append(callMethod(session, json::member(call, "method"), json::object(call, "params")));
        reply["id"] = json::member(call, "id");
    }
    return replyTo("batch", replies);
}

Json::Value Cloud::callMethod(Session& session, const Json::Value& name, const Json::Value& params) const {
    if (!name.isString() || name == "") return Refusal{qv::kCloudErrorMissingMethod, "missing method"}.toReply();
    const auto method = kMethods.find(name.asString());
    if (method == kMethods.end()) return Refusal{qv::kCloudErrorUnknownMethod, "unknown method"}.toReply();
    // Only a Refusal becomes a reply here. Any other exception passes on to the caller.
    try {
        return replyTo(name, method->second({m_folder, session, params}));
    } catch (const Refusal& refusal) {
        return refusal.toReply();
    }
}

}  // namespace service
