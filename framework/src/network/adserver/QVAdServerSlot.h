#pragma once

#include <memory>
#include <string>

#include "framework/src/network/adserver/QVAdServerAd.h"

namespace qv {

/// A place for ads. Once started it fetches a description, builds the ad, shows it in the display target as soon as
/// its picture is in, and fetches again when the description says so. It sends nothing until a connector exists.
class QVAdServerSlot : public engine::Object {
public:
    /// Any value but the first means production.
    enum Arch : int { kAdArchDev, kAdArchProd };

    /// Only after the framework's start-up.
    QVAdServerSlot(int slotId, Arch arch);

    void start();
    void stop(bool removeShownAd, bool dropHeldAd);
    /// The step of every frame while started: replaces an ad that has failed, and shows one that is ready.
    void update();

    /// Takes the place of a fetch that is still waiting.
    void refreshSlotWithDelay(float seconds);
    void checkRefresh(const Json::Value& description);
    void fetchJSONData();
    void jSONDataFetched(QVHTTPResponse* response);

    static bool isInterstitial(const Json::Value& description);
    static bool isImageBanner(const Json::Value& description);
    static bool isTextBanner(const Json::Value& description);
    // Each of these replaces the held ad.
    void makeInterstitialAd(const Json::Value& description);
    void makeImageBannerAd(const Json::Value& description);
    void makeTextBannerAd(const Json::Value& description);

    int getSlotID() const { return m_slotId; }
    /// How many ads one start may show; 0 for no limit.
    int getRefreshMaxCount() const { return m_refreshMaxCount; }
    /// Ads shown since the last start.
    int getRefreshCount() const { return m_refreshCount; }
    bool getIsCaching() const { return m_isCaching; }
    bool getIsStarted() const { return m_isStarted; }
    /// The ad that waits to be shown, or null.
    QVAdServerAd* getCachedAd() const { return m_cachedAd; }
    engine::Node* getDisplayTarget() const { return m_displayTarget; }
    /// Each ad replaces all the children of `target`.
    void setDisplayTarget(engine::Node* target) { m_displayTarget = target; }
    Arch getArch() const { return m_arch; }
    /// The addresses stay those of the construction.
    void setArch(Arch arch) { m_arch = arch; }
    const std::string& getFetchURL() const { return m_fetchURL; }
    const std::string& getClickURL() const { return m_clickURL; }
    /// For whoever may outlive the slot: it expires with it.
    std::weak_ptr<QVAdServerSlot> getHandle() const { return m_handle; }

private:
    void holdAd(engine::Ref<QVAdServerAd> ad, const Json::Value& description);
    void showHeldAd();

    int m_slotId;
    int m_refreshMaxCount = 0;
    int m_refreshCount = 0;
    bool m_isCaching = false;
    bool m_isStarted = false;
    engine::Ref<QVAdServerAd> m_cachedAd;
    engine::Ref<engine::Node> m_displayTarget;
    Arch m_arch;
    std::string m_fetchURL;
    std::string m_clickURL;
    /// Owns nothing, since the slot is counted.
    std::shared_ptr<QVAdServerSlot> m_handle{this, [](QVAdServerSlot*) {}};
    engine::Subscription m_frameStep;
    engine::Subscription m_waitingFetch;
};

}  // namespace qv
