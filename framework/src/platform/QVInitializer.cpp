#include "framework/src/platform/QVInitializer.h"

#include <memory>

#include "engine/src/core/NotificationCenter.h"
#include "framework/src/platform/QVDevice.h"
#include "framework/src/platform/QVNetworkManager.h"
#include "framework/src/platform/QVNotification.h"
#include "framework/src/utils/Log.h"

namespace qv {
namespace {

std::unique_ptr<QVInitializer> s_instance;

}  // namespace

void QVInitializer::init() {
    if (s_instance) return;
    s_instance = std::make_unique<QVInitializer>();
    s_instance->initComponents();
}

void QVInitializer::requireInitialized() {
    require(s_isFrameworkInitialized, "Framework does not seems to be initialized");
}

void QVInitializer::resetForTests() {
    s_instance.reset();
    s_isFrameworkInitialized = false;
}

void QVInitializer::initComponents() {
    auto& center = engine::NotificationCenter::shared();
    m_awaitingDevice = center.observe(kDeviceInitializedNotification, [this](engine::Object*) { deviceInitialized(); });
    m_awaitingNetwork =
        center.observe(kNetworkInitializedNotification, [this](engine::Object*) { networkInitialized(); });

    QVNotification::sharedManager()->registerForRemoteNotifications();
    QVDevice::sharedDevice()->update();
    QVNetworkManager::sharedManager()->update();
}

void QVInitializer::deviceInitialized() {
    m_awaitingDevice.cancel();
    checkFrameworkInitializationStatus();
}

void QVInitializer::networkInitialized() {
    m_awaitingNetwork.cancel();
    checkFrameworkInitializationStatus();
}

void QVInitializer::checkFrameworkInitializationStatus() {
    s_isFrameworkInitialized = !m_awaitingDevice.isActive() && !m_awaitingNetwork.isActive();
    if (s_isFrameworkInitialized) finalize();
}

void QVInitializer::finalize() {
    engine::NotificationCenter::shared().post(kFrameworkInitializedNotification);
    s_instance.reset();
}

}  // namespace qv
