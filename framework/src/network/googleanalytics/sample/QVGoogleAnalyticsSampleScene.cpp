#include "framework/src/network/googleanalytics/sample/QVGoogleAnalyticsSampleScene.h"

#include "engine/src/core/Clock.h"
#include "framework/src/network/googleanalytics/QVGoogleAnalyticsTracker.h"
#include "framework/src/utils/Log.h"

namespace qv {
namespace {

constexpr float kTickSeconds = 5;
constexpr std::int64_t kPriceMicros = 1490000;

QVGoogleAnalyticsTransaction* makeTransaction() {
    const std::string id = std::to_string(static_cast<long>(engine::wallTime()));
    auto* transaction = QVGoogleAnalyticsTransaction::create(id, "", nullptr);
    transaction->setRevenueMicros(kPriceMicros);
    transaction->addItem("sample_product", "Sample Product", "cred1/2", kPriceMicros, 1);
    return transaction;
}

}  // namespace

QVGoogleAnalyticsSampleScene::QVGoogleAnalyticsSampleScene() {
    const auto onTick = [this](float) { tick(); };
    schedule("tick", onTick, kTickSeconds);
}

void QVGoogleAnalyticsSampleScene::tick() {
    log("Sending Analytics");
    const std::string count = std::to_string(++m_tickCount);

    QVGoogleAnalyticsTracker* tracker = QVGoogleAnalyticsTracker::sharedTracker();
    tracker->sendView("Sample View #" + count);
    tracker->sendSocial("Facebook", "share", "Sample View");
    tracker->setCustomDimension(3, count.c_str());
    tracker->setCustomMetric(1, 50);
    tracker->sendTransaction(makeTransaction());
    tracker->sendEvent("mission", "MISSION_SAMPLE", ("MISSION_SAMPLE_" + count).c_str());
}

}  // namespace qv
