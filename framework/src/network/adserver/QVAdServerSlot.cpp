/*
 * Runs the life of an ad slot as a loop between timers, the network and the frame step. A delayed
 * call posts a form to the ad server, and the answer is parsed and turned into an ad of the
 * described type, which is held in m_cachedAd. The frame step then moves the held ad into the
 * display target, and the description's refresh time schedules the next fetch. m_isStarted,
 * m_cachedAd and m_isCaching are the gates: a fetch goes out only while the slot is started, holds
 * no ad and is not caching.
 */
#include "framework/src/network/adserver/QVAdServerSlot.h"

#include <utility>

#include "engine/src/core/Log.h"
#include "engine/src/core/Scheduler.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/adserver/QVAdServerBannerAds.h"
#include "framework/src/network/adserver/QVAdServerConnector.h"
#include "framework/src/network/adserver/QVAdServerForms.h"
#include "framework/src/network/adserver/QVAdServerInterstitialAd.h"
#include "framework/src/network/client/QVHTTPClient.h"
#include "framework/src/platform/QVInitializer.h"
#include "framework/src/platform/Settings.h"
#include "framework/src/utils/Log.h"

namespace qv {
namespace {

// Also the pause between attempts while there is no user agent or the form cannot be written.
constexpr float kFirstFetchSeconds = 1;
constexpr float kRetrySeconds = 10;
/// Bytes. A real description is a few hundred.
constexpr std::size_t kMaxDescriptionBytes = 64 * 1024;

std::string makeFetchURL(QVAdServerSlot::Arch arch) {
    const bool isDev = arch == QVAdServerSlot::kAdArchDev;
    const std::string root = isDev ? settings().devAdHost + "/zembrol-account/public" : settings().adHost;
    return "http://" + root + "/adserver/mobileadservice";
}

bool isLogging() {
    return QVAdServerConnector::getIsLogEnabled();
}

}  // namespace

// m_clickURL is built from m_fetchURL, so m_fetchURL has to stay declared before it in the class.
QVAdServerSlot::QVAdServerSlot(int slotId, Arch arch)
    : m_slotId(slotId), m_arch(arch), m_fetchURL(makeFetchURL(arch)), m_clickURL(m_fetchURL + "/click") {
    QVInitializer::requireInitialized();
}

// A second call while started changes nothing, so the count and a waiting fetch survive it. An ad
// kept by an earlier stop is still held, and the frame step can show it before the first fetch is
// due.
void QVAdServerSlot::start() {
    if (m_isStarted) return;
    log("Start Ad Slot #%i", m_slotId);
    m_refreshCount = 0;
    m_isStarted = true;
    m_isCaching = false;
    m_frameStep = engine::Scheduler::shared().schedule([this](float) { update(); });
    refreshSlotWithDelay(kFirstFetchSeconds);
}

// Clearing m_isStarted matters beyond the two timers: a request already sent is not recalled, and
// jSONDataFetched drops its answer by this flag.
void QVAdServerSlot::stop(bool removeShownAd, bool dropHeldAd) {
    log("Stop Ad Slot #%i", m_slotId);
    m_isStarted = false;
    if (removeShownAd && m_displayTarget) m_displayTarget->removeAllChildren();
    if (dropHeldAd) m_cachedAd = nullptr;
    m_frameStep.cancel();
    m_waitingFetch.cancel();
}

void QVAdServerSlot::update() {
    log("Check Ad Slot #%i", m_slotId);
    if (!m_cachedAd) return;

    // With a limit of 1, the first ad passes as 0 < 1; the count is then 1, and a further ad stays
    // held until start sets the count back to 0.
    const bool mayShowAnother = m_refreshMaxCount == 0 || m_refreshCount < m_refreshMaxCount;
    if (!m_cachedAd->getIsValid()) {
        // The stop has to come first, since start returns at once while m_isStarted is set. The ad
        // on display stays, the failed one is dropped, and a new fetch follows after
        // kFirstFetchSeconds.
        stop(false, true);
        start();
    } else if (m_cachedAd->getIsCached() && m_displayTarget && mayShowAnother) {
        showHeldAd();
    }
}

void QVAdServerSlot::showHeldAd() {
    log("Display Ad Slot #%i", m_slotId);
    // Emptying m_cachedAd and clearing m_isCaching reopens the gates of fetchJSONData; the local
    // reference keeps the ad alive until it is a child of the target.
    const auto ad = std::exchange(m_cachedAd, nullptr);
    m_isCaching = false;
    ++m_refreshCount;
    m_displayTarget->removeAllChildren();
    m_displayTarget->addChild(ad);
    checkRefresh(ad->getJson());
}

void QVAdServerSlot::refreshSlotWithDelay(float seconds) {
    const auto fetchOnce = [this](float) {
        // Cancelled before the fetch, not after: fetchJSONData may itself schedule another attempt
        // in m_waitingFetch, and a later cancel would remove that one.
        m_waitingFetch.cancel();
        fetchJSONData();
    };
    m_waitingFetch = engine::Scheduler::shared().schedule(fetchOnce, seconds);
}

void QVAdServerSlot::checkRefresh(const Json::Value& description) {
    // A refresh of 30 fetches again 30 seconds after the ad was shown; with 0 nothing is
    // scheduled, and the ad stays up.
    const unsigned seconds = QVAdServerDescription(description).refresh;
    if (seconds != 0) refreshSlotWithDelay(static_cast<float>(seconds));
}

void QVAdServerSlot::fetchJSONData() {
    if (!m_isStarted || m_cachedAd || m_isCaching) return;
    const auto& userAgent = QVAdServerConnector::getUserAgent();
    // Without a user agent there is no connector yet, so the slot asks again each second and sends
    // nothing.
    if (!userAgent) return refreshSlotWithDelay(kFirstFetchSeconds);

    log("Fetch Ad Slot #%i", m_slotId);
    const std::optional<std::string> formed = makeAdFetchForm(m_slotId);
    if (!formed) {
        engine::logError("QVAdServerSlot: the fetch of slot %i cannot be written as a form; it is tried again later",
                         m_slotId);
        return refreshSlotWithDelay(kFirstFetchSeconds);
    }
    const std::string& form = *formed;
    if (isLogging()) {
        log("======= Call =======\nURL: %s\nParameters: %s\n====================", m_fetchURL.c_str(), form.c_str());
    }
    const auto request = engine::makeRef<QVHTTPRequest>();
    request->setRequestType(QVHTTPRequest::kHttpPost);
    request->setUrl(m_fetchURL);
    request->setRequestData(form.data(), form.size());
    request->setHeaders({*userAgent});
    request->setMaxResponseSize(kMaxDescriptionBytes);
    request->setSideTransfer(true);
    request->setResponseCallback(this, std::bind_front(&QVAdServerSlot::jSONDataFetched, this));
    QVHTTPClient::getInstance()->send(request);
}

void QVAdServerSlot::jSONDataFetched(QVHTTPResponse* response) {
    // Drops an answer that comes after a stop, or when another ad is already held.
    if (!m_isStarted || m_cachedAd) return;
    const std::string& body = response->getResponseData();
    if (isLogging()) {
        log("======= Response =======\nSlot ID: %i\nResponse: %s\n====================", m_slotId, body.c_str());
    }

    std::string errors;
    // The response's success flag is not consulted here; what counts is whether the body parses.
    // If it does not, the slot waits kRetrySeconds.
    auto parsed = QVAdServerDescription::parse(body, &errors);
    if (!parsed) {
        if (isLogging()) log("======= JSON Parsing Error =======\n%s\n====================", errors.c_str());
        return refreshSlotWithDelay(kRetrySeconds);
    }
    if (!parsed->type) {
        if (isLogging()) log("======= Error : Type not found =======");
        return refreshSlotWithDelay(kRetrySeconds);
    }

    Json::Value& description = parsed->json;
    // Both members are added before the ad is built, because the ad is initialised from this
    // description.
    description["clickurl"] = m_clickURL;
    description["slot"] = m_slotId;
    if (isInterstitial(description)) {
        makeInterstitialAd(description);
        m_refreshMaxCount = 1;
    } else if (isImageBanner(description)) {
        makeImageBannerAd(description);
    } else if (isTextBanner(description)) {
        makeTextBannerAd(description);
    } else {
        // Nothing is held and m_isCaching is still false, so the later attempt passes the gates.
        return refreshSlotWithDelay(kRetrySeconds);
    }
    // Turns further fetches away until showHeldAd or start clears it.
    m_isCaching = true;
}

bool QVAdServerSlot::isInterstitial(const Json::Value& description) {
    return json::member(description, "type") == "interstitial";
}

bool QVAdServerSlot::isImageBanner(const Json::Value& description) {
    return json::member(description, "type") == "banner";
}

bool QVAdServerSlot::isTextBanner(const Json::Value& description) {
    return json::member(description, "type") == "text";
}

void QVAdServerSlot::makeInterstitialAd(const Json::Value& description) {
    holdAd(engine::makeRef<QVAdServerInterstitialAd>(this), description);
}

void QVAdServerSlot::makeImageBannerAd(const Json::Value& description) {
    holdAd(engine::makeRef<QVAdServerImageBannerAd>(this), description);
}

void QVAdServerSlot::makeTextBannerAd(const Json::Value& description) {
    holdAd(engine::makeRef<QVAdServerTextBannerAd>(this), description);
}

// An ad that refuses the description is not held, and the one held before is let go in either
// case.
void QVAdServerSlot::holdAd(engine::Ref<QVAdServerAd> ad, const Json::Value& description) {
    m_cachedAd = ad->initWithJSON(description) ? std::move(ad) : nullptr;
}

}  // namespace qv
