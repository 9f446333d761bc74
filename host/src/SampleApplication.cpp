/*
 * Starts the framework and, once it announces that it is initialised, shows the demonstration
 * scene that was chosen. `onLaunch` only subscribes and starts the framework; the scene comes
 * later, from the observer, which calls `makeScene`. The cloud connector is built for the cloud
 * sample alone.
 */
#include "host/src/SampleApplication.h"

#include "engine/src/core/NotificationCenter.h"
#include "engine/src/scene/Stage.h"
#include "framework/src/network/billing/sample/QVBillingSampleScene.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/cloud/sample/QVCloudSampleScene.h"
#include "framework/src/network/googleanalytics/sample/QVGoogleAnalyticsSampleScene.h"
#include "framework/src/platform/QVInitializer.h"
#include "framework/src/platform/Settings.h"
#include "game/src/utils/Locale.h"

namespace host {

bool SampleApplication::onLaunch() {
    // For the texts of the conflict popup.
    plumeo::selectTranslations();
    // Subscribed before `init`, so that the notification is caught even if it is posted during
    // that call. The observer captures `this`, so it needs the application alive when it runs.
    m_startUp = engine::NotificationCenter::shared().observe(
        qv::QVInitializer::kFrameworkInitializedNotification,
        [this](engine::Object*) { engine::Stage::shared().showScene(makeScene()); });
    qv::QVInitializer::init();
    return true;
}

engine::Scene* SampleApplication::makeScene() {
    if (m_sample == Sample::Billing) return qv::QVBillingSampleScene::scene();
    if (m_sample == Sample::Analytics) return qv::QVGoogleAnalyticsSampleScene::scene();

    // Neither the game's service nor its files: "Force Push" must never land on a player's progress.
    m_connector =
        engine::makeRef<qv::QVCloudConnector>("sample", qv::settings().appKey, qv::QVCloudConnector::kCloudArchDev,
                                              qv::kCloudAppPath, "samplequeue.data", qv::settings().queueKey);
    // The member holds its own reference to the connector after this function returns.
    return qv::QVCloudSampleScene::scene(m_connector);
}

}  // namespace host
