/*
 * Turns calls for full-screen advertisements into JSON messages for the host, and the host's
 * answers into calls on the delegate. The two halves meet only through the bridge: the constructor
 * registers `onEvent` under `kCallback`, and `request` either sends to `kTarget` or queues a
 * failure for that same callback. The app id and signature must be set before `startSession`,
 * which sends whatever they hold at that moment.
 */
#include "engine/src/bridge/InterstitialBridge.h"

#include "engine/src/bridge/Bridge.h"
#include "engine/src/core/Values.h"

namespace engine {

InterstitialBridge& InterstitialBridge::shared() {
    static InterstitialBridge bridge;
    return bridge;
}

InterstitialBridge::InterstitialBridge() {
    Bridge::shared().addCallback("InterstitialBridge", kCallback, [this](Dictionary* answer) { onEvent(answer); });
}

void InterstitialBridge::startSession() {
    Json::Value message;
    message["method"] = "startSession";
    message["appId"] = m_appId;
    message["appSignature"] = m_appSignature;
    Bridge::shared().send(kTarget, message);
}

void InterstitialBridge::cacheInterstitial(const char* location) {
    request("cacheInterstitial", location);
}

void InterstitialBridge::showInterstitial(const char* location) {
    // A refusal ends here: nothing is sent and no event follows. Without a delegate nobody can
    // refuse.
    if (!m_delegate || m_delegate->shouldDisplayInterstitial(location)) request("showInterstitial", location);
}

void InterstitialBridge::request(const char* method, const char* location) {
    Bridge& bridge = Bridge::shared();
    Json::Value message;
    if (location) message["location"] = location;
    if (bridge.hasTarget(kTarget)) {
        message["method"] = method;
        bridge.send(kTarget, message);
    } else {
        // The failure is queued like a host's answer, so the delegate hears it from a later
        // delivery and not from inside its own request.
        message["event"] = "failed";
        bridge.answer(kCallback, message);
    }
}

void InterstitialBridge::onEvent(const Dictionary* answer) {
    if (!answer || !m_delegate) return;
    const String* named = answer->get<String>("location");
    // The characters belong to the answer, which is lent for the call, so a delegate must copy a
    // location that it wants to keep.
    const char* location = named ? named->getValue().c_str() : nullptr;
    const std::string event = answer->getString("event");
    if (event == "cached") {
        m_delegate->didCacheInterstitial(location);
    } else if (event == "closed") {
        m_delegate->didCloseInterstitial(location);
    } else if (event == "clicked") {
        m_delegate->didClickInterstitial(location);
    } else {
        // Every other event lands here, an unknown one as well as "failed".
        m_delegate->didFailToLoadInterstitial(location);
    }
}

}  // namespace engine
