/*
 * Answers each request to cache or show an advertisement with a single event, chosen by the
 * outcome that was set. With `NoAd` both requests fail; otherwise caching succeeds and showing
 * ends in a click or a close.
 */
#include "host/src/sandbox/InterstitialService.h"

#include "engine/src/bridge/Bridge.h"
#include "engine/src/bridge/InterstitialBridge.h"

namespace host {

void InterstitialService::receive(const Json::Value& message) {
    const bool isShown = message["method"] == "showInterstitial";
    if (!isShown && message["method"] != "cacheInterstitial") return;

    Json::Value answer;
    // Copied only when present, so that the answer does not gain a null `location`.
    if (message.isMember("location")) answer["location"] = message["location"];
    if (m_outcome == Outcome::NoAd) {
        answer["event"] = "failed";
    } else if (!isShown) {
        answer["event"] = "cached";
    } else {
        answer["event"] = m_outcome == Outcome::Clicked ? "clicked" : "closed";
    }
    engine::Bridge::shared().answer(engine::InterstitialBridge::kCallback, answer);
}

}  // namespace host
