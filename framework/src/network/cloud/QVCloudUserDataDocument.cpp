#include "framework/src/network/cloud/QVCloudUserDataDocument.h"

#include <algorithm>
#include <limits>
#include <random>

#include "engine/src/core/Clock.h"
#include "engine/src/core/Log.h"
#include "framework/src/data/Json.h"
#include "framework/src/platform/QVDevice.h"
#include "framework/src/platform/QVInitializer.h"
#include "framework/src/platform/QVSharedInfos.h"

namespace qv {

namespace {

/// Stamps stay below 2^53, which every reader of JSON numbers keeps exact.
constexpr std::int64_t kLargestStamp = (std::int64_t{1} << 53) - 1;

std::int64_t drawStamp() {
    static std::mt19937_64 chance{std::random_device{}()};
    return std::uniform_int_distribution<std::int64_t>(1, kLargestStamp)(chance);
}

}  // namespace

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
    // A save from before the stamps: whatever it holds may be progress that no service has seen.
    if (!getProgress()) markProgress();
    if (const auto timestamp = json::get<uint64_t>(getUserData(), kTimestampKey)) {
        m_lastSaveTimestamp = static_cast<uint32_t>(*timestamp);
    }
    return true;
}

bool QVCloudUserDataDocument::save(bool bump) {
    // Written even while empty, which tells a copy without progress from one written before the stamps.
    if (!getUserData()[kProgressKey].isArray()) getUserData()[kProgressKey] = Json::arrayValue;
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
    return QVSecureJSONDocument::save();
}

void QVCloudUserDataDocument::markProgress() {
    Json::Value& stamps = getUserData()[kProgressKey];
    if (!stamps.isArray()) stamps = Json::arrayValue;
    Json::Value oldest;
    while (stamps.size() >= kMostProgressStamps) stamps.removeIndex(0, &oldest);
    stamps.append(Json::Int64{drawStamp()});
}

void QVCloudUserDataDocument::supersede(const Progress& other) {
    const Progress own = getProgress();
    Json::Value& stamps = getUserData()[kProgressKey] = Json::arrayValue;
    std::vector<std::int64_t> merged = own.value_or(std::vector<std::int64_t>());
    for (const std::int64_t stamp : other.value_or(std::vector<std::int64_t>())) {
        if (std::ranges::find(merged, stamp) == merged.end()) merged.push_back(stamp);
    }
    for (const std::int64_t stamp : merged) stamps.append(Json::Int64{stamp});
    markProgress();
}

QVCloudUserDataDocument::Progress QVCloudUserDataDocument::getProgress() const {
    return progressOf(json::member(*getDocument(), kUserDataKey));
}

QVCloudUserDataDocument::Progress QVCloudUserDataDocument::progressOf(const Json::Value& userData) {
    const Json::Value& stamps = json::member(userData, kProgressKey);
    if (!stamps.isArray()) {
        // Nothing but the date of its save is no progress.
        const bool isEmpty = !userData.isObject() || userData.size() == (userData.isMember(kTimestampKey) ? 1u : 0u);
        return isEmpty ? Progress(std::in_place) : std::nullopt;
    }
    std::vector<std::int64_t> progress;
    // Only the latest count, and a stamp of another kind is none.
    const Json::ArrayIndex kept = std::min(stamps.size(), Json::ArrayIndex{kMostProgressStamps});
    for (Json::ArrayIndex i = stamps.size() - kept; i < stamps.size(); ++i) {
        if (const auto stamp = json::as<std::int64_t>(stamps[i])) progress.push_back(*stamp);
    }
    return progress;
}

Json::Value& QVCloudUserDataDocument::getUserData() {
    return json::makeObject(json::makeObject(*getDocument())[kUserDataKey]);
}

}  // namespace qv
