/*
 * Sends Facebook operations to the host as JSON messages and handles the answers that come back
 * through the bridge. An outgoing message carries the caller's callback name; the answer reaches
 * one of the names registered in the constructor, which passes it on to the caller's. The session
 * flag and the token change in the answers and not in the outgoing calls, so a caller has to wait
 * for its callback before it reads them. Login, logout and validation answers can also post an
 * identity, which tells the cloud side whose data applies.
 */
#include "framework/src/network/facebook/QVFacebookConnector.h"

#include "engine/src/bridge/Bridge.h"
#include "engine/src/core/Log.h"
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Values.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/platform/HostService.h"
#include "framework/src/platform/QVDevice.h"
#include "framework/src/platform/QVInitializer.h"

namespace qv {

namespace {

constexpr const char* kRequestMeCallback = "QVFacebookConnector::requestMeCallback";
constexpr HostService kHost = {"facebook"};

/// Hands the answer on to the callback that it names under `key`.
void forward(engine::Dictionary* answer, const char* key) {
    // Without an answer, or without a callback name under the key, nothing is dispatched.
    if (const auto* name = answer ? answer->get<engine::String>(key) : nullptr) {
        engine::Bridge::shared().dispatch(name->getValue(), answer);
    }
}

void postIdentity(const std::string& id, const char* device, const char* name = nullptr) {
    const auto identity = engine::makeRef<engine::Dictionary>();
    identity->setString("id", id);
    // A null device or name is left out of the dictionary altogether, so the receiver sees a
    // missing key and not an empty text.
    if (device) identity->setString("device", device);
    if (name) identity->setString("name", name);
    engine::NotificationCenter::shared().post(QVCloudConnector::kCheckForNIDChangeNotification, identity);
}

}  // namespace

QVFacebookConnector* QVFacebookConnector::sharedConnector() {
    // Created on first use and never deleted, which keeps the callbacks that are bound to it valid
    // until the process ends.
    static auto* connector = new QVFacebookConnector();
    return connector;
}

QVFacebookConnector::QVFacebookConnector() {
    QVInitializer::requireInitialized();
    const auto add = [](const char* name, engine::Bridge::Callback callback) {
        engine::Bridge::shared().addCallback("QVFacebookConnector", name, std::move(callback));
    };
    // Share, request and invite answers change nothing in the connector, so they go straight on to
    // the caller's callback.
    const auto forwardOnly = [](engine::Dictionary* answer) { forward(answer, "callback"); };
    add("QVFacebookConnector::validateTokenCallback",
        std::bind_front(&QVFacebookConnector::validateTokenCallback, this));
    add(kLoginCallback, std::bind_front(&QVFacebookConnector::loginCallback, this));
    add("QVFacebookConnector::logoutCallback", std::bind_front(&QVFacebookConnector::logoutCallback, this));
    add("QVFacebookConnector::shareCallback", forwardOnly);
    add("QVFacebookConnector::requestCallback", forwardOnly);
    add(kRequestMeCallback, std::bind_front(&QVFacebookConnector::requestMeCallback, this));
    add("QVFacebookConnector::inviteCallback", forwardOnly);
}

void QVFacebookConnector::setActiveSession(const char* appId, const char* schemeSuffix,
                                           const std::vector<std::string>& permissions) {
    Json::Value message = makeBridgeMessage({{"appId", appId}, {"schemeSuffix", schemeSuffix}});
    // Set to a list before the loop, so that no permissions are sent as an empty list and not as a
    // missing member.
    message["permissions"] = Json::arrayValue;
    for (const std::string& permission : permissions) message["permissions"].append(permission);
    kHost.call("setActiveSession", message);
}

void QVFacebookConnector::loginWithUI(bool withUI, const char* successCallback, const char* failCallback) {
    // The host reads "failcallback" and answers "failCallback".
    Json::Value message = makeBridgeMessage({{"successCallback", successCallback}, {"failcallback", failCallback}});
    message["isWithUI"] = withUI;
    kHost.call("loginWithUI", message);
}

void QVFacebookConnector::logout(const char* callback) {
    kHost.call("logout", makeBridgeMessage({{"callback", callback}}));
}

void QVFacebookConnector::validateToken(const char* callback) {
    kHost.call("validateToken", makeBridgeMessage({{"callback", callback}}));
}

void QVFacebookConnector::share(const char* link, const char* picture, const char* caption, const char* description,
                                const char* callback) {
    kHost.call("share", makeBridgeMessage({{"link", link},
                                           {"picture", picture},
                                           {"caption", caption},
                                           {"description", description},
                                           {"callback", callback}}));
}

void QVFacebookConnector::invite(const char* title, const char* message, const char* to, const char* callback) {
    kHost.call("invite",
               makeBridgeMessage({{"title", title}, {"message", message}, {"to", to}, {"callback", callback}}));
}

void QVFacebookConnector::request(const char* graphPath, const std::map<std::string, std::string>& parameters,
                                  const char* httpMethod, const char* callback) {
    Json::Value message =
        makeBridgeMessage({{"graphPath", graphPath}, {"httpMethod", httpMethod}, {"callback", callback}});
    // With no parameters the member is not added at all, which is how requestMe sends its message.
    for (const auto& [key, value] : parameters) message["parameters"][key] = value;
    kHost.call("request", message);
}

void QVFacebookConnector::requestMe() {
    // Names the connector's own callback, so the profile comes back to requestMeCallback and not
    // to an outside caller.
    request("me", {}, "GET", kRequestMeCallback);
}

void QVFacebookConnector::loginCallback(engine::Dictionary* answer) {
    // A null answer leaves the session as it was and tells nobody.
    if (!answer) return;
    // The current values serve as defaults, so a field that the answer lacks keeps what was known.
    m_isSessionOpen = answer->getBool("isSessionOpen", m_isSessionOpen);
    m_accessToken = answer->getString("accessToken", m_accessToken);

    if (m_isSessionOpen) {
        // The identity is not posted here, because the user's id is known only once the answer to
        // this request arrives. The state above is already up to date for listeners that ask for
        // it during the notification.
        requestMe();
        engine::NotificationCenter::shared().post(kLoginDidSucceedNotification, answer->get("accessToken"));
        forward(answer, "successCallback");
    } else {
        engine::NotificationCenter::shared().post(kLoginDidFailNotification);
        // Without a session the player is identified by the device again.
        postIdentity(QVDevice::getDeviceIdentifier(), "android");
        forward(answer, "failCallback");
    }
}

void QVFacebookConnector::logoutCallback(engine::Dictionary* answer) {
    engine::logDebug("QVFacebookConnector::logoutCallback");
    // Everything down to the null check runs even without an answer: the session is closed, the
    // identity goes back to the device and listeners are told. Only the forwarding needs the
    // answer. The flag is cleared first because listeners read it when they are notified.
    m_isSessionOpen = false;
    m_accessToken.clear();
    postIdentity(QVDevice::getDeviceIdentifier(), "android");
    engine::NotificationCenter::shared().post(kDidLogoutNotification);

    // The format takes an unsigned int, so the log shows only the low part of a wider pointer.
    engine::logDebug("QVFacebookConnector::logoutCallback >> data = %x",
                     static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(answer)));
    if (!answer) return;
    int index = 0;
    for (const auto& [key, value] : *answer) {
        engine::logDebug("QVFacebookConnector::logoutCallback paramKeys(%i) = %s", index++, key.c_str());
    }
    if (const auto* name = answer->get<engine::String>("callback")) {
        engine::logDebug("QVFacebookConnector::logoutCallback callback = %s", name->getValue().c_str());
    }
    forward(answer, "callback");
}

void QVFacebookConnector::validateTokenCallback(engine::Dictionary* answer) {
    if (!answer) return;
    // If the host says that validation is not done, the session and the token stay as they are,
    // and the answer is still forwarded below. A missing flag counts as done.
    if (answer->getBool("isValidationDone", true)) {
        const bool isValid = answer->getBool("isValid", true);
        // Gives the device's identifier without a device name, unlike the login and logout
        // answers, which name "android".
        if (!isValid) postIdentity(QVDevice::getDeviceIdentifier(), nullptr);
        m_isSessionOpen = isValid;
        m_accessToken = answer->getString("accessToken", m_accessToken);
    }
    forward(answer, "callback");
}

void QVFacebookConnector::requestMeCallback(engine::Dictionary* answer) {
    // The profile is JSON text inside the "result" string. A null answer, text that does not parse
    // and a value that is not an object all end here, with the stored id unchanged.
    const std::optional<Json::Value> me = answer ? json::parse(answer->getString("result")) : std::nullopt;
    if (!me || !me->isObject()) return;
    // A profile object without an id clears the stored one and posts nothing.
    if (!me->isMember("id")) return m_facebookId.clear();
    if (!json::read(*me, "id", m_facebookId)) return;
    // The identity is posted only when the name is there too: {"id":"42","name":"Player"} stores
    // 42 and posts it with the device "facebook", while {"id":"42"} only stores it.
    if (const auto name = json::get<std::string>(*me, "name")) postIdentity(m_facebookId, "facebook", name->c_str());
}

}  // namespace qv
