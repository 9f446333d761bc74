/*
 * Compares the local save with the service's copy, then pushes, pulls or asks the player. Each
 * step is a call with two halves: a static reader that turns the raw reply into a small value
 * without touching members, and a callback that acts on it and may queue the next step through the
 * Link. The callbacks share the flags and the last pulled results, so a path that ends has to
 * reach finalize or giveUp; otherwise m_isQueued stays set and synchronize queues no further
 * check.
 */
#include "framework/src/network/cloud/QVCloudSynchronization.h"

#include "engine/src/core/Log.h"
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Ref.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/cloud/QVCloudSyncRules.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"

namespace qv {

namespace {

// The names also identify the steps: isStep and stopWaitingFor compare a call's method with them.
constexpr const char* kCheckMethod = "checkSaveStatus";
constexpr const char* kPushMethod = "pushData";
constexpr const char* kPullMethod = "pullData";

/// Null unless `reply` is the reply to a call.
const compact::Value* resultsOf(const compact::Value& reply) {
    return compact::getString(&reply, "type") == "call" ? compact::member(reply, "results") : nullptr;
}

bool namesACopy(const Json::Value& results) {
    return json::get<int>(results, "UI") && json::get<int>(results, "V");
}

// False for the null that readCopy gives on refusal and for the empty object held before the first
// pull, so callers may read "data", "UI" and "V" once it is true.
bool holdsACopy(const Json::Value& results) {
    return namesACopy(results) && results["data"].isObject();
}

/// Whether `value`, written as compact JSON, takes more than `bytes`. The writer stops soon after it passes them, so a
/// long copy costs what its first `bytes` do.
bool isLongerThan(const compact::Value& value, std::size_t bytes) {
    // The limit is one past `bytes` so that an exact fit differs from an overrun: with 10 bytes
    // allowed, a text of 10 gives false and one cut off at 11 gives true.
    std::string text;
    compact::append(value, text, bytes + 1);
    return text.size() > bytes;
}

}  // namespace

QVCloudSynchronization::QVCloudSynchronization(Link& link, std::string appId)
    : m_link(link), m_appId(std::move(appId)) {}

QVCloudCall QVCloudSynchronization::checkSaveStatus(int uniqueId, int version) {
    // The callback holds a bare `this`, here as in the other two builders, so the synchronisation
    // must outlive the calls it has built.
    QVCloudCall call =
        QVCloudCall::reading<std::string>(kCheckMethod, json::objectOf({{"UIl", uniqueId}, {"Vl", version}}), &readWord,
                                          [this](const std::string& word) { checkSaveStatusCallback(word); });
    call.setMaxReplyBytes(kMaxStepReplyBytes);
    return call;
}

QVCloudCall QVCloudSynchronization::pushData(const std::string& text, int version) {
    // The version is captured along with the text, so that the reply can tell how many saves were
    // made after this snapshot.
    QVCloudCall call = QVCloudCall::reading<std::optional<CopyName>>(
        kPushMethod, json::objectOf({{"data", text}, {"Vl", version}}), &readCopyName,
        [this, version](const std::optional<CopyName>& name) { pushDataCallback(name, version); });
    call.setMaxReplyBytes(kMaxStepReplyBytes);
    return call;
}

QVCloudCall QVCloudSynchronization::pullData() {
    QVCloudCall call = QVCloudCall::reading<Json::Value>(kPullMethod, Json::objectValue, &readCopy,
                                                         [this](Json::Value& results) { pullDataCallback(results); });
    call.setMaxReplyBytes(kMaxPullReplyBytes);
    return call;
}

// A reply of the wrong type or shape becomes an empty word, which checkSaveStatusCallback treats
// as junk and ends on.
std::string QVCloudSynchronization::readWord(const compact::Value& reply) {
    const compact::Value* results = resultsOf(reply);
    return results && results->IsString() ? std::string(compact::textOf(*results)) : std::string();
}

std::optional<QVCloudSynchronization::CopyName> QVCloudSynchronization::readCopyName(const compact::Value& reply) {
    const compact::Value* results = resultsOf(reply);
    const std::optional<int> uniqueId = compact::getInt(results, "UI");
    const std::optional<int> version = compact::getInt(results, "V");
    // Tests that both numbers are present, not that they are nonzero: an id or version of 0 is
    // accepted.
    if (!uniqueId || !version) return std::nullopt;
    return CopyName{*uniqueId, *version};
}

// Null stands for every refusal; pullDataCallback then gives up, and the local save stays as it
// is.
Json::Value QVCloudSynchronization::readCopy(const compact::Value& reply) {
    const compact::Value* results = resultsOf(reply);
    const compact::Value* data = compact::object(results, "data");
    if (!data || !readCopyName(reply)) return Json::nullValue;
    if (compact::isNestedDeeperThan(*data, kDeepestPulledCopy)) {
        engine::logError(
            "The service's copy of the save nests more than %d levels, which no real one does: it is refused",
            kDeepestPulledCopy);
        return Json::nullValue;
    }
    if (isLongerThan(*data, kMaxPulledCopyBytes)) {
        engine::logError("The service's copy of the save is longer than %zu bytes, which no real one is: it is refused",
                         kMaxPulledCopyBytes);
        return Json::nullValue;
    }
    // The stamps are cut here, off the frame: a copy may list many more than any save keeps.
    Json::Value copy = compact::toJson(*results);
    QVCloudUserDataDocument::keepNewestStamps(copy["data"]);
    return copy;
}

bool QVCloudSynchronization::isStep(const QVCloudCall& call) {
    const std::string& method = call.getMethod();
    return method == kCheckMethod || method == kPushMethod || method == kPullMethod;
}

void QVCloudSynchronization::synchronize() {
    // Tested before m_isQueued, which is still set while a question raised by a pull stands; the
    // other way round, new progress would never renew the question.
    if (m_isAsking) {
        askAgainIfChanged();
        return;
    }
    if (m_isQueued) return;

    // A conflict that the player closed is weighed again against the service's copy as it is now.
    m_isInConflict = false;
    m_isQueued = true;
    QVCloudUserDataDocument& document = m_link.getSynchronizedDocument();
    m_link.queueSynchronizationCall(checkSaveStatus(document.getCloudUniqueID(), document.getCloudVersion()), true);
}

void QVCloudSynchronization::checkSaveStatusCallback(const std::string& word) {
    if (word == "PUSH") {
        doPush();
    } else if (word == "CONFLICT" || word == "PULL") {
        // Kept until the pull's reply, where it decides whether a push is allowed. "PULL" leaves
        // it false, as synchronize cleared it.
        if (word == "CONFLICT") m_isInConflict = true;
        m_link.queueSynchronizationCall(pullData(), false);
    } else {
        // "SYNC", or junk, after which the next synchronisation asks again.
        finalize();
    }
}

void QVCloudSynchronization::doPush() {
    QVCloudUserDataDocument& document = m_link.getSynchronizedDocument();
    engine::logDebug("QVCloudConnector::doPush appId = %s", m_appId.c_str());
    const std::string text = json::styled(document.getUserData());
    engine::logDebug("QVCloudConnector::doPush json = %s", text.c_str());
    m_link.queueSynchronizationCall(pushData(text, document.getCloudVersion()), false);
}

void QVCloudSynchronization::pushDataCallback(const std::optional<CopyName>& name, int pushedVersion) {
    if (name) {
        QVCloudUserDataDocument& document = m_link.getSynchronizedDocument();
        // Saves made while the push travelled are still news to the service, so they keep the version ahead of its own.
        const std::int64_t laterSaves = std::int64_t{document.getCloudVersion()} - pushedVersion;
        document.setCloudUniqueID(name->uniqueId);
        document.setCloudVersion(static_cast<int>(name->version + laterSaves));
        document.save(false);
    }
    finalize();
}

void QVCloudSynchronization::pullDataCallback(Json::Value& results) {
    if (!holdsACopy(results)) return giveUp();
    m_lastPulledResults = std::move(results);

    // Weighed as the save stands now, so that progress made while the pull travelled counts too.
    const QVCloudUserDataDocument& document = m_link.getSynchronizedDocument();
    // Say the local stamps are 10 and 20, the pulled copy has only 10, and none is shared. After
    // "CONFLICT" the local save holds the copy's latest stamp and is pushed; after "PULL" the same
    // stamps lead to a question.
    switch (judgePulledCopy(m_isInConflict, document.getProgress(), document.progressOf(m_lastPulledResults["data"]),
                            document.getSharedStamps())) {
        case PulledCopyFate::kAdopt:
            m_isInConflict = false;
            adoptPulledCopy();
            return finalize();
        case PulledCopyFate::kPush:
            // The synchronisation ends with the push's reply.
            m_isInConflict = false;
            return doPush();
        // No finalize here: m_isQueued stays set until an answer arrives, so no new check starts
        // under the question. The flag is raised even when the word was "PULL".
        case PulledCopyFate::kAsk:
            m_isInConflict = true;
            return askThePlayer();
    }
}

// Needs m_lastPulledResults to hold a copy, which both callers test first. The notification goes
// last, so that observers find the document already adopted, renumbered and saved.
void QVCloudSynchronization::adoptPulledCopy() {
    QVCloudUserDataDocument& document = m_link.getSynchronizedDocument();
    document.adopt(m_lastPulledResults["data"]);
    document.setCloudUniqueID(m_lastPulledResults["UI"].asInt());
    document.setCloudVersion(m_lastPulledResults["V"].asInt());
    document.save(false);
    engine::NotificationCenter::shared().post(kUserDataDidPullNotification);
}

void QVCloudSynchronization::askThePlayer() {
    // Flag and progress are recorded before the post, so that an answer given from within the
    // notification is judged against the question it belongs to.
    m_isAsking = true;
    m_shownProgress = m_link.getSynchronizedDocument().getProgress();
    postConflict(kConflictNotification);
}

// True means that a new question has been posted, and a caller bringing an answer must drop it.
bool QVCloudSynchronization::askAgainIfChanged() {
    if (m_link.getSynchronizedDocument().getProgress() == m_shownProgress) return false;
    askThePlayer();
    return true;
}

void QVCloudSynchronization::postConflict(const char* notification) {
    QVCloudUserDataDocument& document = m_link.getSynchronizedDocument();
    const Json::Value& distantData = json::object(m_lastPulledResults, "data");
    engine::NotificationCenter::shared().post(
        notification,
        engine::makeRef<Conflict>(*this, static_cast<std::uint32_t>(document.getProgressTime()),
                                  document.progressTimeOf(distantData), document.getUserData(), distantData));
}

void QVCloudSynchronization::useLocalData() {
    // The player chose between the cards as they were: progress made since is shown before an answer counts.
    if (m_isAsking && askAgainIfChanged()) return;
    if (holdsACopy(m_lastPulledResults)) {
        QVCloudUserDataDocument& document = m_link.getSynchronizedDocument();
        // Superseding comes before doPush, which takes its text and version from the document as
        // it then stands. Without a pulled copy there is nothing to supersede, and the local copy
        // is pushed unchanged.
        document.supersede(document.progressOf(m_lastPulledResults["data"]));
        document.save(false);
    }
    doPush();
    m_isInConflict = false;
    finalize();
}

void QVCloudSynchronization::useDistantData() {
    if (m_isAsking && askAgainIfChanged()) return;
    if (holdsACopy(m_lastPulledResults)) adoptPulledCopy();
    m_isInConflict = false;
    finalize();
}

// Leaves m_isInConflict and the pulled results alone, so closing the question keeps both until the
// next synchronize clears the flag and a later pull replaces the results.
void QVCloudSynchronization::finalize() {
    m_isQueued = false;
    m_isAsking = false;
}

void QVCloudSynchronization::giveUp() {
    // The conflict goes too: without the service's present copy there is nothing to choose from.
    m_isInConflict = false;
    finalize();
}

void QVCloudSynchronization::stopWaitingFor(const QVCloudCall& call) {
    // A refused pull also drops the conflict that the check may have raised. Calls that are not
    // steps change nothing.
    if (call.getMethod() == kPullMethod) giveUp();
    if (call.getMethod() == kCheckMethod || call.getMethod() == kPushMethod) finalize();
}

void QVCloudSynchronization::abandon() {
    // Posted first, because postConflict reads the pulled results that the next line empties.
    postConflict(kConflictWithdrawnNotification);
    m_lastPulledResults = Json::objectValue;
    giveUp();
}

}  // namespace qv
