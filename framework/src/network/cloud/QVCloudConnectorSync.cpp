#include <algorithm>
#include <ctime>

#include "engine/src/core/Log.h"
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/scene/Scene.h"
#include "engine/src/scene/Stage.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/cloud/QVCloudConflictPopup.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/src/network/cloud/QVCloudSyncRules.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"

namespace qv {

namespace {

constexpr const char* kCheckMethod = "checkSaveStatus";
constexpr const char* kPushMethod = "pushData";
constexpr const char* kPullMethod = "pullData";

constexpr int kPopupZOrder = 5000000;
constexpr int kPopupTag = kPopupZOrder;
constexpr const char* kNoDate = "Timestamp seems\nunavailable.";

/// Null unless `text` is the reply to a call.
Json::Value resultsOf(const std::string& text) {
    const Json::Value reply = json::parse(text).value_or(Json::nullValue);
    return json::member(reply, "type") == "call" ? reply["results"] : Json::Value();
}

bool namesACopy(const Json::Value& results) {
    return json::get<int>(results, "UI") && json::get<int>(results, "V");
}

bool holdsACopy(const Json::Value& results) {
    return namesACopy(results) && results["data"].isObject();
}

/// A login or a step of a synchronisation: sent for another account, it would overwrite the wrong save.
bool isBoundToIdentity(const QVCloudRequest& request) {
    return request.getType() == QVCloudRequest::kCloudRequestAuth ||
           std::ranges::any_of(request.getCalls(), [](const QVCloudCall& call) {
               const std::string& method = call.getMethod();
               return method == kCheckMethod || method == kPushMethod || method == kPullMethod;
           });
}

std::string formatDate(std::time_t time) {
    std::tm local;
    char text[100];
    return localtime_r(&time, &local) && std::strftime(text, sizeof text, "%d/%m/%Y\n%T", &local) ? text : kNoDate;
}

void dismissConflictPopup() {
    engine::Node* scene = engine::Stage::shared().getRunningScene();
    if (engine::Node* popup = scene ? scene->getChildByTag(kPopupTag) : nullptr) popup->removeFromParent();
}

}  // namespace

QVCloudCall QVCloudConnector::checkSaveStatus(int uniqueId, int version) {
    return makeCall(kCheckMethod, json::objectOf({{"UIl", uniqueId}, {"Vl", version}}),
                    &QVCloudConnector::checkSaveStatusCallback);
}

QVCloudCall QVCloudConnector::pushData(const std::string& text, int version) {
    return {kPushMethod, json::objectOf({{"data", text}, {"Vl", version}}),
            [this, version](const std::string& reply) { pushDataCallback(reply, version); }};
}

QVCloudCall QVCloudConnector::pullData() {
    return makeCall(kPullMethod, {}, &QVCloudConnector::pullDataCallback);
}

void QVCloudConnector::synchronize() {
    if (m_isSynchronizationQueued) return;
    if (m_isInConflict) return showConflictPopup();

    m_isSynchronizationQueued = true;
    m_checkedProgressMark = m_userDataDocument->getProgressMark();
    m_queue->addRequestOnTop(createRequest(
        checkSaveStatus(m_userDataDocument->getCloudUniqueID(), m_userDataDocument->getCloudVersion()), false));
    processQueue();
}

void QVCloudConnector::checkSaveStatusCallback(const std::string& reply) {
    const Json::Value word = resultsOf(reply);
    if (word == "PUSH") {
        doPush();
    } else if (word == "CONFLICT" || word == "PULL") {
        if (word == "CONFLICT") m_isInConflict = true;
        addAndProcessRequest(createRequest(pullData(), false));
    } else {
        // "SYNC", or junk, after which the next synchronisation asks again.
        finalizeSynchronization();
    }
}

void QVCloudConnector::doPush() {
    engine::logDebug("QVCloudConnector::doPush appId = %s", m_appId.c_str());
    const std::string text = json::styled(m_userDataDocument->getUserData());
    engine::logDebug("QVCloudConnector::doPush json = %s", text.c_str());
    addAndProcessRequest(createRequest(pushData(text, m_userDataDocument->getCloudVersion()), false));
}

void QVCloudConnector::pushDataCallback(const std::string& reply, int pushedVersion) {
    if (const Json::Value results = resultsOf(reply); namesACopy(results)) {
        // Saves made while the push travelled are still news to the service, so they keep the version ahead of its own.
        const std::int64_t laterSaves = std::int64_t{m_userDataDocument->getCloudVersion()} - pushedVersion;
        m_userDataDocument->setCloudUniqueID(results["UI"].asInt());
        m_userDataDocument->setCloudVersion(static_cast<int>(results["V"].asInt() + laterSaves));
        m_userDataDocument->save(false);
    }
    finalizeSynchronization();
}

void QVCloudConnector::pullDataCallback(const std::string& reply) {
    Json::Value results = resultsOf(reply);
    if (!holdsACopy(results)) return giveUpSynchronization();
    m_lastPulledResults = std::move(results);

    // The service said "PULL" of the save as it was asked about. What the player has done since is theirs to weigh.
    if (m_isSynchronizationQueued && isPullContested(m_checkedProgressMark, m_userDataDocument->getProgressMark()))
        m_isInConflict = true;
    if (m_isInConflict) return showConflictPopup();
    adoptPulledCopy();
    finalizeSynchronization();
}

void QVCloudConnector::adoptPulledCopy() {
    m_userDataDocument->getUserData() = m_lastPulledResults["data"];
    m_userDataDocument->setCloudUniqueID(m_lastPulledResults["UI"].asInt());
    m_userDataDocument->setCloudVersion(m_lastPulledResults["V"].asInt());
    m_userDataDocument->save(false);
    engine::NotificationCenter::shared().post(kUserDataDidPullNotification);
}

void QVCloudConnector::showConflictPopup() {
    engine::Node* scene = engine::Stage::shared().getRunningScene();
    if (!m_canShowConflictPopup || !scene) return;

    dismissConflictPopup();
    QVCloudConflictPopup* popup = QVCloudConflictPopup::create();
    scene->addChild(popup, kPopupZOrder, kPopupTag);

    if (auto* label = popup->getLocalDateLabel())
        label->setText(formatDate(m_userDataDocument->getLastSaveTimestamp()));
    const auto distantTime =
        json::get<std::int64_t>(json::object(m_lastPulledResults, "data"), QVCloudUserDataDocument::kTimestampKey);
    if (auto* label = popup->getDistantDateLabel()) label->setText(distantTime ? formatDate(*distantTime) : kNoDate);
}

void QVCloudConnector::useLocalDataToSolveConflict() {
    doPush();
    m_isInConflict = false;
    finalizeSynchronization();
}

void QVCloudConnector::useDistantDataToSolveConflict() {
    if (holdsACopy(m_lastPulledResults)) adoptPulledCopy();
    m_isInConflict = false;
    finalizeSynchronization();
}

void QVCloudConnector::finalizeSynchronization() {
    m_isSynchronizationQueued = false;
}

void QVCloudConnector::giveUpSynchronization() {
    // The conflict goes too: without the service's present copy there is nothing to choose from.
    m_isInConflict = false;
    finalizeSynchronization();
}

void QVCloudConnector::stopWaitingFor(const QVCloudCall& call) {
    if (call.getMethod() == kPullMethod) giveUpSynchronization();
    if (call.getMethod() == kCheckMethod || call.getMethod() == kPushMethod) finalizeSynchronization();
}

void QVCloudConnector::abandonSynchronization() {
    m_queue->removeWaitingRequests(isBoundToIdentity);
    const QVCloudRequest* inFlight = m_queue->getCurrentRequest();
    m_isReplyUnwanted = inFlight && isBoundToIdentity(*inFlight);

    dismissConflictPopup();
    m_lastPulledResults = Json::objectValue;
    giveUpSynchronization();
}

}  // namespace qv
