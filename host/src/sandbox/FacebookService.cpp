/*
 * Imitates a social network whose only state is whether a session file exists in the writable
 * folder. `receive` picks the operation by `method`, lets a helper build the values and sends them
 * to the callback named after the operation. Login creates the file and logout removes it, so a
 * session survives a restart.
 */
#include "host/src/sandbox/FacebookService.h"

#include "engine/src/bridge/Bridge.h"
#include "engine/src/files/Files.h"
#include "framework/src/data/Json.h"

namespace host {

namespace {

using qv::json::objectOf;

/// Exists for as long as the session does.
std::filesystem::path sessionFile() {
    return engine::Files::shared().getWritableFolder() / "sandbox-session";
}

// The file's contents do not matter: an empty file still reads as a value, and only a file that
// cannot be read gives none.
bool hasSession() {
    return engine::readFile(sessionFile()).has_value();
}

}  // namespace

void FacebookService::receive(const Json::Value& message) {
    // The request's `callback` is copied into the reply when there is one. The name is built from
    // the operation: "logout" answers "QVFacebookConnector::logoutCallback".
    const auto answer = [&](const std::string& operation, Json::Value values) {
        if (message.isMember("callback")) values["callback"] = message["callback"];
        engine::Bridge::shared().answer("QVFacebookConnector::" + operation + "Callback", std::move(values));
    };

    const std::string method = qv::json::get<std::string>(message, "method").value_or("");
    if (method == "loginWithUI") {
        answer("login", login(message));
    } else if (method == "logout") {
        // This overload reports failure through the code instead of throwing, so logging out is
        // answered even when the file cannot be removed.
        std::error_code ignored;
        std::filesystem::remove(sessionFile(), ignored);
        answer(method, Json::objectValue);
    } else if (method == "validateToken") {
        answer(method, validateToken());
    } else if (method == "request") {
        answer(method, request(message));
    } else if (method == "share" || method == "invite") {
        answer(method, objectOf({{"success", m_isAvailable}}));
    }
}

// Only a login with `isWithUI` true, while the network is available, opens a new session. Any
// other login just reports whether one is remembered.
Json::Value FacebookService::login(const Json::Value& message) const {
    if (message["isWithUI"] == true && m_isAvailable) engine::writeFileAtomically(sessionFile(), "");

    Json::Value answer = objectOf({{"isSessionOpen", hasSession()}});
    if (hasSession()) answer["accessToken"] = kAccessToken;
    if (message.isMember("successCallback")) answer["successCallback"] = message["successCallback"];
    if (message.isMember("failcallback")) answer["failCallback"] = message["failcallback"];
    return answer;
}

// `isValid` depends on the file alone: offline with a remembered session, `isValidationDone` is
// false and `isValid` is true.
Json::Value FacebookService::validateToken() const {
    return objectOf({{"isValidationDone", m_isAvailable},
                     {"isValid", hasSession()},
                     {"accessToken", hasSession() ? kAccessToken : ""}});
}

Json::Value FacebookService::request(const Json::Value& message) const {
    if (!m_isAvailable || !hasSession()) return Json::objectValue;
    const Json::Value result = message["graphPath"] == "me" ? objectOf({{"id", kUserId}, {"name", kUserName}})
                                                            : objectOf({{"data", Json::arrayValue}});
    // `result` is JSON written out as a string, not a nested object, so its reader has to parse it
    // again.
    return objectOf({{"result", qv::json::compact(result)}});
}

}  // namespace host
