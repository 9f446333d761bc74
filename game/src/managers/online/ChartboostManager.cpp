/*
 * Puts an advertisement between two screens when one is due, and otherwise goes straight to the
 * next screen. The bridge reports the outcome through the delegate methods, and those that end an
 * advertisement meet in finishInterstitial(), which resumes the queue. Without that step the
 * player would not move on.
 */
#include "game/src/managers/online/ChartboostManager.h"

#include "engine/src/core/Log.h"
#include "framework/src/platform/Settings.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/ScreenRequests.h"

namespace plumeo {

namespace {

constexpr int kFirstLevelWithAds = 3;
// From level 3 on, launches 3, 6 and 9 are due an advertisement, while 4 and 5 are not.
constexpr int kLaunchesPerAd = 3;

void trace(const char* method, const char* step = "begin") {
    engine::logDebug("ChartboostManager::%s > %s", method, step);
}

}  // namespace

void ChartboostManager::load() {
    engine::InterstitialBridge& bridge = engine::InterstitialBridge::shared();
    bridge.setAppId(qv::settings().adAppId);
    bridge.setAppSignature(qv::settings().adAppSignature);
    // Set before the session starts, so that no callback of the session can come too early for it.
    bridge.setDelegate(this);
    bridge.startSession();
}

void ChartboostManager::interstitial() {
    // The location plays no part in the decision, so null will do.
    if (shouldDisplayInterstitial(nullptr)) {
        engine::InterstitialBridge::shared().showInterstitial();
    } else {
        screenRequests().next(true);
    }
}

bool ChartboostManager::shouldDisplayInterstitial(const char*) {
    const GameManager* game = GameManager::getInstance();
    trace(__func__);
    if (mHasAlreadyShowInterstitial) return false;
    trace(__func__, "none seen since the last launch");
    if (game->getLevel() < kFirstLevelWithAds) return false;
    trace(__func__, "the level is high enough");
    if (game->getNumberOfLaunch() % kLaunchesPerAd != 0) return false;
    trace(__func__, "one is due");
    return true;
}

void ChartboostManager::didCacheInterstitial(const char*) {
    trace(__func__);
}

void ChartboostManager::didFailToLoadInterstitial(const char*) {
    // Not counted as seen, so another attempt can still be made during this launch.
    finishInterstitial(__func__, false);
}

void ChartboostManager::didCloseInterstitial(const char*) {
    finishInterstitial(__func__, true);
}

void ChartboostManager::didClickInterstitial(const char*) {
    finishInterstitial(__func__, true);
}

void ChartboostManager::finishInterstitial(const char* callback, bool wasSeen) {
    trace(callback);
    if (wasSeen) mHasAlreadyShowInterstitial = true;
    // Runs after a failure too, since the queue waits for the advertisement either way.
    screenRequests().next(false);
}

}  // namespace plumeo
