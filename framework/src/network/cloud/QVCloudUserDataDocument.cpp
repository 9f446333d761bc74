/*
 * Reads, stamps and writes a user data copy, and works out from its stamps which progress it
 * holds. Loading takes the header from the root object and then settles the stamps; saving
 * completes the progress list, then the record with its digest, then the header, and hands the
 * root to the secure document. The stamps live in the user data JSON and not in a field, so a
 * changed or replaced copy brings its own. Loading, adopting and superseding read them through
 * progressOf, which adds a stamp for unstamped content, and write the result back through
 * writeStamps.
 */
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"

#include <algorithm>
#include <array>
#include <limits>
#include <random>

#include "engine/src/core/Clock.h"
#include "engine/src/core/Log.h"
#include "framework/src/data/Json.h"
#include "framework/src/platform/QVDevice.h"
#include "framework/src/platform/QVInitializer.h"
#include "framework/src/platform/QVSharedInfos.h"
#include "framework/src/utils/Sha1.h"

namespace qv {

namespace {

/// Stamps stay below 2^53, which every reader of JSON numbers keeps exact.
constexpr std::int64_t kLargestStamp = (std::int64_t{1} << 53) - 1;
constexpr char kRecordStampKey[] = "stamp";
constexpr char kRecordDigestKey[] = "digest";
constexpr char kRecordTimeKey[] = "time";

// The generator is seeded once per process. The range starts at 1 because latestOf answers 0 for a
// copy without stamps.
std::int64_t drawStamp() {
    static std::mt19937_64 chance{std::random_device{}()};
    return std::uniform_int_distribution<std::int64_t>(1, kLargestStamp)(chance);
}

/// The newest valid stamps of `stamps`, oldest first. One pass from the end, which stops once it has enough, so that a
/// list of any length costs no more than its junk.
std::vector<std::int64_t> newestStampsOf(const Json::Value& stamps) {
    std::vector<std::int64_t> newest;
    if (!stamps.isArray()) return newest;
    // The iterator starts past the last element, so it steps back before it is read. An entry that
    // does not read as an integer is passed over without using up one of the 128 places.
    for (auto at = stamps.end();
         at != stamps.begin() && newest.size() < QVCloudUserDataDocument::kMostProgressStamps;) {
        if (const auto stamp = json::as<std::int64_t>(*--at)) newest.push_back(*stamp);
    }
    // The pass collected the newest first; latestOf and listOf both rely on the newest being at
    // the back.
    std::ranges::reverse(newest);
    return newest;
}

std::int64_t latestOf(const std::vector<std::int64_t>& stamps) {
    return stamps.empty() ? 0 : stamps.back();
}

}  // namespace

QVCloudUserDataDocument::QVCloudUserDataDocument(const std::string& fileName, const std::string& hashKey)
    : QVSecureJSONDocument(fileName, hashKey), m_NID(QVDevice::getDeviceIdentifier()) {
    QVInitializer::requireInitialized();
}

bool QVCloudUserDataDocument::load() {
    // After a failed load the user data is an empty object, while the header fields keep the
    // values they had before.
    if (!QVSecureJSONDocument::load()) {
        getUserData().clear();
        return false;
    }

    const Json::Value& root = *getDocument();
    json::read(root, kVersionKey, m_cloudVersion);
    json::read(root, kUniqueIDKey, m_cloudUniqueID);
    // Only a value that was read goes on to the shared infos, so a file without the key does not
    // overwrite what they hold.
    if (json::read(root, kNIDKey, m_NID)) QVSharedInfos::setNID(m_NID);
    if (json::read(root, kZPIDKey, m_ZPID)) QVSharedInfos::setZPID(m_ZPID);
    if (json::read(root, kDeviceKey, m_device)) QVSharedInfos::setDevice(m_device);
    json::read(root, kUserNameKey, m_userName);
    // A save from before the stamps, or one that a writer without them changed, holds progress that no service may
    // have seen.
    settleProgress();
    if (const auto timestamp = json::get<uint64_t>(getUserData(), kTimestampKey)) {
        m_lastSaveTimestamp = static_cast<uint32_t>(*timestamp);
    }
    return true;
}

bool QVCloudUserDataDocument::save(bool bump) {
    // Written even while empty, which tells a copy without progress from one written before the stamps.
    Json::Value& userData = getUserData();
    if (!userData[kProgressKey].isArray()) userData[kProgressKey] = Json::arrayValue;
    m_lastSaveTimestamp = static_cast<uint32_t>(static_cast<int64_t>(engine::wallTime()));
    userData[kTimestampKey] = Json::UInt64{m_lastSaveTimestamp};
    // The digest of what the latest stamp stands for, so that a writer that does not stamp shows when it changes it.
    const std::int64_t latest = latestOf(newestStampsOf(userData[kProgressKey]));
    const Json::Value& record = json::object(userData, kProgressRecordKey);
    // A save without new progress keeps the time of the first save of its stamp. Stamp 7 first
    // saved at 1000 and saved again at 1600 still says 1000; a stamp 9 added later and saved at
    // 1700 says 1700. The time is copied out here because the next statement replaces the record.
    const std::int64_t since = json::get<std::int64_t>(record, kRecordStampKey) == latest
                                   ? json::get<std::int64_t>(record, kRecordTimeKey).value_or(m_lastSaveTimestamp)
                                   : m_lastSaveTimestamp;
    userData[kProgressRecordKey] = json::objectOf({{kRecordStampKey, Json::Int64{latest}},
                                                   {kRecordDigestKey, Json::Int64{digestOf(userData)}},
                                                   {kRecordTimeKey, Json::Int64{since}}});
    // The count stops at the largest int, where one more would overflow. It goes up before the
    // header is written, so that the file carries the new number.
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
    markSharedProgress(drawStamp());
}

void QVCloudUserDataDocument::markSharedProgress(std::int64_t stamp) {
    // Reads the bare list and not progressOf: the owner has usually just changed the content,
    // which progressOf would take for an unstamped change and give a stamp of its own.
    std::vector<std::int64_t> stamps = newestStampsOf(json::member(getUserData(), kProgressKey));
    // Going last makes this the latest stamp. If 128 were there already, writeStamps drops the
    // oldest.
    stamps.push_back(stamp);
    writeStamps(stamps);
}

namespace {

Json::Value listOf(const std::vector<std::int64_t>& stamps) {
    Json::Value list = Json::arrayValue;
    const std::size_t kept = std::min<std::size_t>(stamps.size(), QVCloudUserDataDocument::kMostProgressStamps);
    // Skips the oldest entries: with 130 stamps, 128 are kept and the loop starts at index 2.
    for (std::size_t i = stamps.size() - kept; i < stamps.size(); ++i) list.append(Json::Int64{stamps[i]});
    return list;
}

}  // namespace

void QVCloudUserDataDocument::writeStamps(const std::vector<std::int64_t>& stamps) {
    getUserData()[kProgressKey] = listOf(stamps);
}

void QVCloudUserDataDocument::keepNewestStamps(Json::Value& userData) {
    // Anything but a list stays as it is. An empty list in its place would make progressOf lose
    // the stamp that it gives unstamped content.
    if (json::member(userData, kProgressKey).isArray()) {
        userData[kProgressKey] = listOf(newestStampsOf(userData[kProgressKey]));
    }
}

// Once the digest stamp is in the list it is the latest, so the record no longer names the latest
// stamp and progressOf does not add the digest twice.
void QVCloudUserDataDocument::settleProgress() {
    writeStamps(progressOf(getUserData()).value_or(std::vector<std::int64_t>()));
}

void QVCloudUserDataDocument::supersede(const Progress& other) {
    // With [1, 2] here and [1, 3] in the other copy, the list becomes [1, 2, 3], and markProgress
    // then adds the new stamp behind them. It has to come last to be the latest.
    std::vector<std::int64_t> merged = getProgress().value_or(std::vector<std::int64_t>());
    for (const std::int64_t stamp : other.value_or(std::vector<std::int64_t>())) {
        if (std::ranges::find(merged, stamp) == merged.end()) merged.push_back(stamp);
    }
    writeStamps(merged);
    markProgress();
}

void QVCloudUserDataDocument::adopt(Json::Value userData) {
    getUserData() = userData.isObject() ? std::move(userData) : Json::Value(Json::objectValue);
    settleProgress();
}

QVCloudUserDataDocument::Progress QVCloudUserDataDocument::getProgress() const {
    return progressOf(json::member(*getDocument(), kUserDataKey));
}

QVCloudUserDataDocument::Progress QVCloudUserDataDocument::progressOf(const Json::Value& userData) const {
    const Json::Value& stamps = json::member(userData, kProgressKey);
    if (!stamps.isArray()) {
        // Nothing but the date of its save is no progress.
        const bool isEmpty = !userData.isObject() || userData.size() == (userData.isMember(kTimestampKey) ? 1u : 0u);
        // A copy with just a timestamp has one member and one is expected, so it is empty; with
        // any further member it gets a list of one stamp, its digest.
        return isEmpty ? Progress(std::in_place) : Progress(std::in_place, 1, digestOf(userData));
    }
    std::vector<std::int64_t> progress = newestStampsOf(stamps);
    // A record of the latest stamp whose digest no longer matches: someone changed the copy without stamping.
    const Json::Value& record = json::object(userData, kProgressRecordKey);
    // A copy that was never stamped is checked too: its latest stamp counts as 0, which is also
    // what its save recorded.
    if (json::get<std::int64_t>(record, kRecordStampKey) == latestOf(progress)) {
        const std::int64_t digest = digestOf(userData);
        if (json::get<std::int64_t>(record, kRecordDigestKey) != digest) {
            // Makes room first, so that the list stays within 128 with the digest added.
            if (progress.size() == kMostProgressStamps) progress.erase(progress.begin());
            progress.push_back(digest);
        }
    }
    return progress;
}

std::optional<std::int64_t> QVCloudUserDataDocument::progressTimeOf(const Json::Value& userData) const {
    const Json::Value& record = json::object(userData, kProgressRecordKey);
    const Progress progress = progressOf(userData);
    // If progressOf added a digest stamp, the record does not know it and its time belongs to
    // older progress, so the copy's own timestamp answers instead.
    if (progress && json::get<std::int64_t>(record, kRecordStampKey) == latestOf(*progress)) {
        if (const auto time = json::get<std::int64_t>(record, kRecordTimeKey)) return time;
    }
    return json::get<std::int64_t>(userData, kTimestampKey);
}

Json::Value QVCloudUserDataDocument::progressContent(const Json::Value& userData) const {
    Json::Value content = userData.isObject() ? userData : Json::Value(Json::objectValue);
    // These three change with every save or stamp; left in, they would alter the digest without
    // any change of content.
    for (const char* own : {kTimestampKey, kProgressKey, kProgressRecordKey}) content.removeMember(own);
    return content;
}

std::int64_t QVCloudUserDataDocument::digestOf(const Json::Value& userData) const {
    const std::array<uint32_t, 5> words = sha1(json::compact(progressContent(userData)));
    const std::uint64_t digest = (std::uint64_t{words[0]} << 32) | words[1];
    // Folds the first 64 bits of the hash into 1 to kLargestStamp: remainder 0 becomes 1. Any
    // change to this calculation makes existing records look like unstamped changes.
    return static_cast<std::int64_t>(digest % static_cast<std::uint64_t>(kLargestStamp)) + 1;
}

Json::Value& QVCloudUserDataDocument::getUserData() {
    return json::makeObject(json::makeObject(*getDocument())[kUserDataKey]);
}

}  // namespace qv
