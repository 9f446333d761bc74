#include "framework/src/network/cloud/QVCloudUserDataDocument.h"

#include <limits>

#include "engine/src/core/Clock.h"
#include "engine/src/core/Log.h"
#include "framework/src/data/Json.h"
#include "framework/src/platform/QVDevice.h"
#include "framework/src/platform/QVInitializer.h"
#include "framework/src/platform/QVSharedInfos.h"

namespace qv {

QVCloudUserDataDocument::QVCloudUserDataDocument(const std::string& fileName, const std::string& hashKey)
    : QVSecureJSONDocument(fileName, hashKey), m_NID(QVDevice::getDeviceIdentifier()) {
    QVInitializer::requireInitialized();
}

bool QVCloudUserDataDocument::load() {
    if (!QVSecureJSONDocument::load()) {
        getUserData().clear();
        return false;
    }

    const Json::Value& root = *getDocument();
    json::read(root, kVersionKey, m_cloudVersion);
    json::read(root, kUniqueIDKey, m_cloudUniqueID);
    if (json::read(root, kNIDKey, m_NID)) QVSharedInfos::setNID(m_NID);
    if (json::read(root, kZPIDKey, m_ZPID)) QVSharedInfos::setZPID(m_ZPID);
    if (json::read(root, kDeviceKey, m_device)) QVSharedInfos::setDevice(m_device);
    json::read(root, kUserNameKey, m_userName);
    if (const auto timestamp = json::get<uint64_t>(getUserData(), kTimestampKey)) {
        m_lastSaveTimestamp = static_cast<uint32_t>(*timestamp);
    }
    return true;
}

void QVCloudUserDataDocument::save(bool bump) {
    m_lastSaveTimestamp = static_cast<uint32_t>(static_cast<int64_t>(engine::wallTime()));
    getUserData()[kTimestampKey] = Json::UInt64{m_lastSaveTimestamp};
    if (bump && m_cloudVersion < std::numeric_limits<int>::max()) ++m_cloudVersion;

    Json::Value& root = *getDocument();
    root[kVersionKey] = m_cloudVersion;
    root[kUniqueIDKey] = m_cloudUniqueID;
    root[kNIDKey] = m_NID;
    root[kZPIDKey] = m_ZPID;
    root[kDeviceKey] = m_device;
    root[kUserNameKey] = m_userName;
    engine::logDebug("QVCloudUserDataDocument m_ZPID = %s", m_ZPID.c_str());
    QVSecureJSONDocument::save();
}

Json::Value& QVCloudUserDataDocument::getUserData() {
    return json::makeObject(json::makeObject(*getDocument())[kUserDataKey]);
}

}  // namespace qv
