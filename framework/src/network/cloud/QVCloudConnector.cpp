// Logging in and working the queue. QVCloudConnectorCalls.cpp builds the calls, and QVCloudConnectorSync.cpp carries
// the synchronisation's.

#include "framework/src/network/cloud/QVCloudConnector.h"

#include "engine/src/core/Log.h"
#include "engine/src/core/NotificationCenter.h"
#include "engine/src/core/Scheduler.h"
#include "engine/src/core/Values.h"
#include "framework/src/data/Json.h"
#include "framework/src/network/client/QVHTTPClient.h"
#include "framework/src/network/cloud/QVCloudConflictPopup.h"
#include "framework/src/network/cloud/QVCloudError.h"
#include "framework/src/network/cloud/QVCloudLog.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "framework/src/platform/QVInitializer.h"
#include "framework/src/platform/QVNetworkManager.h"
#include "framework/src/platform/QVNotification.h"
#include "framework/src/platform/QVSharedInfos.h"
#include "framework/src/platform/Settings.h"
#include "framework/src/utils/Log.h"
#include "framework/src/utils/Sha1.h"
#include "framework/src/utils/Strings.h"

namespace qv {

namespace {

constexpr float kOfflineRetrySeconds = 1;
/// Bytes. A login's reply is a token and an account.
constexpr std::size_t kMaxLoginReplyBytes = 512 * 1024;
/// Bytes. Real tokens are a few dozen; a longer one is refused like a missing one.
constexpr std::size_t kMaxTokenBytes = 4 * 1024;

// Production is the default case, so a value outside the enumeration also gets the production
// host.
const std::string& hostOf(QVCloudConnector::QVCloudConnectorArch arch) {
    switch (arch) {
        case QVCloudConnector::kCloudArchDev:
            return settings().devServiceHost;
        case QVCloudConnector::kCloudArchPreprod:
            return settings().preprodServiceHost;
        default:
            return settings().serviceHost;
    }
}

bool isLogin(const QVCloudRequest& request) {
    return request.getType() == QVCloudRequest::kCloudRequestAuth;
}

/// What the calls of `request` may be answered with, together.
std::size_t maxReplyBytesOf(const QVCloudRequest& request) {
    // The bounds add up because one reply answers all the calls: two calls of 16 KiB allow 32 KiB.
    // One call without a bound of its own, given as 0, opens the whole request to the general
    // limit, which also caps the sum.
    std::size_t bytes = 0;
    for (const QVCloudCall& call : request.getCalls()) {
        const std::size_t most = call.getMaxReplyBytes();
        if (most == 0) return QVCloudConnector::kMaxReplyBytes;
        bytes += most;
    }
    return std::min(bytes, QVCloudConnector::kMaxReplyBytes);
}

void post(const char* notification, const std::string& text) {
    engine::NotificationCenter::shared().post(notification, engine::makeRef<engine::String>(text));
}

}  // namespace

// The members are initialised in the order of their declaration, not of this list. makeURL reads
// m_arch and m_appPath, so both must stay declared before the two URLs, and m_appId before the
// synchronisation that is built from it.
QVCloudConnector::QVCloudConnector(std::string appId, std::string apiKey, QVCloudConnectorArch arch,
                                   std::string appPath, const std::string& queueFileName,
                                   const std::string& queueFileKey)
    : m_arch(arch),
      m_appPath(std::move(appPath)),
      m_appId(std::move(appId)),
      m_apiKey(std::move(apiKey)),
      m_authURL(makeURL("auth")),
      m_callURL(makeURL("call")),
      m_queue(std::make_unique<QVCloudRequestQueue>(queueFileName, queueFileKey)) {
    QVInitializer::requireInitialized();
    m_queue->load();
    m_userDataDocument = std::make_unique<QVCloudUserDataDocument>(
        QVCloudUserDataDocument::kDefaultUserDataDocumentFileName, settings().defaultDocumentKey);
    m_userDataDocument->load();

    const auto observe = [this](std::string_view name, engine::NotificationCenter::Observer observer) {
        m_observations.push_back(engine::NotificationCenter::shared().observe(name, std::move(observer)));
    };
    // An object of the wrong type becomes null in the cast, and checkForNIDChange ignores null.
    observe(kCheckForNIDChangeNotification,
            [this](Object* identity) { checkForNIDChange(dynamic_cast<engine::Dictionary*>(identity)); });
    observe(QVCloudConflictPopup::kUseLocalDataNotification, [this](Object*) { useLocalDataToSolveConflict(); });
    observe(QVCloudConflictPopup::kUseDistantDataNotification, [this](Object*) { useDistantDataToSolveConflict(); });
    // Closing the popup without a choice still ends the synchronisation.
    observe(QVCloudConflictPopup::kCloseNotification, [this](Object*) { finalizeSynchronization(); });
    observe(QVNotification::kSendRemoteNotificationTokenNotification,
            [this](Object* token) { sendRemoteNotificationToken(dynamic_cast<engine::String*>(token)); });

    // Comes last: a login takes its device and identity from the document loaded above, and a
    // loaded queue may already hold requests to send.
    processQueue();
}

// Defined here because the header only declares the queue and document classes, and unique_ptr
// needs their full definitions to delete them.
QVCloudConnector::~QVCloudConnector() = default;

std::string QVCloudConnector::makeURL(const char* endpoint) const {
    return "http://" + hostOf(m_arch) + '/' + m_appPath + "/cloud/" + endpoint;
}

// Pointers obtained earlier from getUserDataDocument dangle after a replacement. The new document
// is taken as it is, neither loaded nor saved here.
void QVCloudConnector::setUserDataDocument(std::unique_ptr<QVCloudUserDataDocument> document) {
    if (document) m_userDataDocument = std::move(document);
}

std::string QVCloudConnector::computeHash(const std::string& text) {
    return sha1Hex(text);
}

QVCloudRequest QVCloudConnector::createRequest(const QVCloudCall& call, bool isSaved) {
    return createRequest(std::vector{call}, isSaved);
}

QVCloudRequest QVCloudConnector::createRequest(const std::vector<QVCloudCall>& calls, bool isSaved) {
    QVCloudRequest request(QVCloudRequest::kCloudRequestCall);
    request.getCalls() = calls;
    request.setIsSaved(isSaved);
    return request;
}

void QVCloudConnector::addAndProcessRequest(const QVCloudRequest& request) {
    m_queue->addRequest(request);
    processQueue();
}

// Every path that may let a request go ends here: a new request, a finished one, the offline timer
// and the frame step. It sends at most one request per call, and returns early when offline, when
// the queue has nothing to hand out, or when the request must still wait.
void QVCloudConnector::processQueue() {
    engine::Scheduler& scheduler = engine::Scheduler::shared();
    if (!QVNetworkManager::getIsConnectedToNetwork()) {
        // Tries again each second until the network is back; the first call that finds it cancels
        // the timer below.
        m_offlineTimer = scheduler.schedule([this](float) { processQueue(); }, kOfflineRetrySeconds);
        return;
    }
    m_offlineTimer.cancel();

    // A login goes on top only while no request is in flight, so that the head of the queue does
    // not change under a pending reply. An empty queue causes no login.
    if (!m_queue->getIsProcessing() && m_queue->getSize() > 0) sessionAuth();
    QVCloudRequest* request = m_queue->getNextRequest();
    if (!request) return;

    // The time counts from the last reply and grows only in update. With a delay of 2, the request
    // is handed back at once and taken again on each frame until two seconds have added up. A
    // delay of 0 passes straight through.
    if (m_timeElapsedSinceLastRequest < static_cast<float>(request->getProcessDelay())) {
        m_queue->currentRequestIsFinished();
        // update comes back here on every frame, so a step that is already running is left alone.
        if (!m_frameStep.isActive()) m_frameStep = scheduler.schedule([this](float dt) { update(dt); });
        return;
    }
    m_frameStep.cancel();
    sendRequest(*request, isLogin(*request) ? m_authURL : m_callURL);
}

void QVCloudConnector::update(float dt) {
    m_timeElapsedSinceLastRequest += dt;
    processQueue();
}

// Makes sure that a login heads the queue while there is no token. A login already waiting is
// moved up instead of being doubled.
void QVCloudConnector::sessionAuth() {
    // A login that failed keeps the delay it has earned, and still goes before anything put on top of it.
    if (m_token || m_queue->moveRequestToTop(isLogin)) return;

    Json::Value params;
    params["key"] = m_apiKey;
    params["device"] = m_userDataDocument->getDevice();
    params["nid"] = m_userDataDocument->getNID();
    QVCloudRequest login(QVCloudRequest::kCloudRequestAuth);
    login.addCall(QVCloudCall::reading<Login>("", std::move(params), &QVCloudConnector::readLogin,
                                              [this](Login& reply) { sessionAuthCallback(reply); }));
    // A login answered without a token has left the queue, and its delay with it. m_loginDelay
    // carries the wait over to this new one.
    login.setProcessDelay(m_loginDelay);
    m_queue->addRequestOnTop(login);
}

// Runs on the HTTP worker, hence static: it may use nothing but the reply.
QVCloudConnector::Login QVCloudConnector::readLogin(const compact::Value& reply) {
    Login login = {.token = compact::getString(&reply, "token"), .zpid = compact::getString(&reply, "zpid")};
    if (login.token && login.token->size() > kMaxTokenBytes) login.token.reset();
    return login;
}

// The token is replaced even by none, which leaves the connector logged out and lets
// requestFinished lengthen the wait before the next login.
void QVCloudConnector::sessionAuthCallback(Login& login) {
    m_token = std::move(login.token);
    const std::optional<std::string>& zpid = login.zpid;
    if (!zpid || *zpid == m_userDataDocument->getZPID()) return;
    QVSharedInfos::setZPID(*zpid);
    m_userDataDocument->setZPID(*zpid);
    m_userDataDocument->save(false);
    // Posted after the document is updated and saved, so that observers find the new identifier
    // already in place.
    post(kZPIDDidChangeNotification, *zpid);
}

// Fields that cannot be escaped leave the body empty, which is checked once after the last of
// them. The stamp and hash follow unescaped, being digits and hexadecimal: a stamp of 12 adds
// "&t=12&h=" and the 40-digit hash of "12" followed by the signing secret.
std::optional<std::string> QVCloudConnector::makeBody(const QVCloudRequest& request) const {
    std::optional<std::string> body = request.getFormattedRequestData();
    appendFormField(body, "appid", m_appId);
    if (m_token) appendFormField(body, "token", *m_token);
    if (!body) return std::nullopt;
    const std::string stamp = std::to_string(request.getRequestStamp());
    *body += "&t=" + stamp + "&h=" + computeHash(stamp + settings().signingSecret);
    return body;
}

// Stands in for requestFinished when nothing was sent, so it resets the clock and moves the queue
// on in the same way.
void QVCloudConnector::giveUpUnsendable(QVCloudRequest& request) {
    m_timeElapsedSinceLastRequest = 0;
    if (isLogin(request)) {
        engine::logError("QVCloudConnector: a login cannot be written as a form; it is tried again later");
        // The login stays in the queue and waits one second longer at each attempt, since the
        // other requests depend on its token.
        request.setProcessDelay(request.getProcessDelay() + 1);
        return proceedToNextRequest(false);
    }
    for (const QVCloudCall& call : request.getCalls()) {
        engine::logError("QVCloudConnector: %s cannot be written as a form; it is not sent", call.getMethod().c_str());
        // No reply will come for this call, so a synchronisation that counts on it must be told.
        m_synchronization.stopWaitingFor(call);
    }
    proceedToNextRequest(true);
}

void QVCloudConnector::sendRequest(QVCloudRequest& request, const std::string& address) {
    const std::optional<std::string> formed = makeBody(request);
    if (!formed) return giveUpUnsendable(request);
    const std::string& body = *formed;
    if (s_isLogEnabled) {
        log("======= Call =======\n%s\n====================", maskSecretsInForm(body, getSecrets()).c_str());
    }

    // The flag speaks of the one request in flight, so each sending starts with it cleared.
    m_isReplyUnwanted = false;
    const auto http = engine::makeRef<QVHTTPRequest>();
    http->setRequestType(QVHTTPRequest::kHttpPost);
    http->setRequestData(body.data(), body.size());
    http->setUrl(address);
    http->setMaxResponseSize(isLogin(request) ? kMaxLoginReplyBytes : maxReplyBytesOf(request));
    http->setResponseCallback(this, [this](QVHTTPResponse* response) { requestFinished(response); });
    // The worker reads the reply, with copies of what it needs: the connector never reaches its thread.
    std::vector<QVCloudReader> readers;
    // Kept in the order of the calls, because processCallbacks pairs answers with calls by their
    // index.
    for (const QVCloudCall& call : request.getCalls()) readers.push_back(call.getCallback().getReader());
    http->setDecoder([readers = std::move(readers), isLogged = s_isLogEnabled,
                      secrets = s_isLogEnabled ? getSecrets() : std::vector<std::string>()](std::string& body) {
        // The log first, so that its reading of a long reply is gone before the reply's own begins.
        std::optional<std::string> log;
        if (isLogged) {
            // Cut here to what the log keeps, since formatting the whole of a long reply would cost a frame.
            log = maskSecretsInJson(body, secrets, kLongestLogLine);
            if (log->size() > kLongestLogLine) std::string(log->substr(0, kLongestLogLine)).swap(*log);
        }
        // The main thread shows the body itself only when the log was turned on since: otherwise the body goes as
        // soon as it is parsed.
        auto reply = std::make_shared<QVCloudReply>(isLogged ? QVCloudReply::read(std::move(body), readers)
                                                             : QVCloudReply::read(body, readers));
        reply->log = std::move(log);
        return std::shared_ptr<const void>(std::move(reply));
    });
    // A plain pointer to the queue's own request, used again in requestFinished. The request must
    // stay alive at this address until then, even if others are queued meanwhile.
    http->setUserData(&request);
    QVHTTPClient::getInstance()->send(http);
}

std::vector<std::string> QVCloudConnector::getSecrets() const {
    std::vector<std::string> secrets{m_apiKey};
    if (m_token) secrets.push_back(*m_token);
    return secrets;
}

// Settles the request in flight. It is removed when its reply is unwanted or too long, or once all
// its calls are settled; otherwise it stays queued with a longer delay. The clock restarts first,
// since that delay counts from this reply.
void QVCloudConnector::requestFinished(QVHTTPResponse* response) {
    m_timeElapsedSinceLastRequest = 0;
    const auto& reply = *std::static_pointer_cast<const QVCloudReply>(response->getDecodedData());
    if (s_isLogEnabled) {
        // The log may have been turned on while the request was in flight.
        const std::string shown = reply.log ? *reply.log : maskSecretsInJson(response->getResponseData(), getSecrets());
        log("======= Response =======\n%s\n====================", shown.c_str());
    }
    // Leaves before any callback runs, so a login made for the previous identity cannot set its
    // token, nor an old call deliver its result.
    if (m_isReplyUnwanted) return proceedToNextRequest(true);

    QVCloudRequest& request = *static_cast<QVCloudRequest*>(response->getHttpRequest()->getUserData());
    // A reply past its bound would be past it again: its calls end as those that the service refuses for good do.
    if (response->isTooLong() && !isLogin(request)) {
        for (const QVCloudCall& call : request.getCalls()) {
            if (s_isLogEnabled) log("%s callback cancelled: its reply is too long.", call.getMethod().c_str());
            m_synchronization.stopWaitingFor(call);
        }
        return proceedToNextRequest(true);
    }
    if (reply.isObject) {
        if (processCallbacks(request, reply.answers)) {
            // An answered login is not yet a successful one. Without a token the first, with a
            // delay of 0, sets the next wait to 1 second, the following one to 2, and so on; a
            // token brings it back to 0.
            if (isLogin(request)) m_loginDelay = m_token ? 0 : request.getProcessDelay() + 1;
            return proceedToNextRequest(true);
        }
    }

    // Each failure adds one second without an upper bound: 1, then 2, then 3. Only the calls still
    // unsettled are sent again.
    request.setProcessDelay(request.getProcessDelay() + 1);
    // An object that left calls unsettled is a bad response; anything else is a parsing error.
    // Each request says for both cases whether it gives way to the others.
    const bool movesToEnd =
        reply.isObject ? request.getMoveToEndOnBadResponseError() : request.getMoveToEndOnResponseParsingError();
    // A login keeps its place, because the requests behind it need the token it brings.
    if (movesToEnd && !isLogin(request)) m_queue->moveCurrentRequestToEnd();
    proceedToNextRequest(false);
}

bool QVCloudConnector::checkBatch(const compact::Value& reply, std::vector<const compact::Value*>& replies) {
    const auto isText = [&reply](std::string_view key, std::string_view text) {
        return compact::getString(&reply, key) == text;
    };
    // "results" must be present but may be of any type, while "error" refuses the batch by its
    // mere presence, even when null.
    if (!isText("type", "call") || !isText("method", "batch") || !compact::member(reply, "results") ||
        compact::member(reply, "error")) {
        return false;
    }
    if (const compact::Value* results = compact::array(&reply, "results")) {
        // These pointers lead into `reply` and are valid only as long as it is.
        for (const compact::Value& result : results->GetArray()) replies.push_back(&result);
    }
    return true;
}

// Answers match calls by position. With three calls and two answers, a result and then an invalid
// token, the first call is erased and the other two stay for the next attempt, so the method
// returns false. Answers beyond the last call are ignored.
bool QVCloudConnector::processCallbacks(QVCloudRequest& request, const std::vector<QVCloudReply::Answer>& answers) {
    std::vector<QVCloudCall>& calls = request.getCalls();
    for (size_t i = 0; i < std::min(calls.size(), answers.size()); ++i) {
        const QVCloudReply::Answer& answer = answers[i];
        // Tells nothing about the call, which therefore stays for the next attempt.
        if (answer.kind == QVCloudReply::Answer::kNoObject) continue;
        if (answer.kind == QVCloudReply::Answer::kError) {
            if (!handleCallError(calls[i], answer.errorCode)) continue;
            // The error is final and the callback will not run, so the synchronisation learns here
            // that its call has ended.
            m_synchronization.stopWaitingFor(calls[i]);
        } else {
            calls[i].getCallback().execute(answer.result.get());
        }
        calls[i].markAsDone();
    }
    // Erased only after the loop, since removing a call earlier would shift the indices that pair
    // calls with answers.
    std::erase_if(calls, [](const QVCloudCall& call) { return call.getIsDone(); });
    return calls.empty();
}

bool QVCloudConnector::handleCallError(const QVCloudCall& call, int code) {
    const char* method = call.getMethod().c_str();
    switch (code) {
        case kCloudErrorMissingMethod:
            if (s_isLogEnabled) log("Callback cancelled due to missing method name.");
            return true;
        case kCloudErrorUnknownMethod:
            if (s_isLogEnabled) log("Callback cancelled due to unknown method: %s.", method);
            return true;
        case kCloudErrorMissingArgument:
            if (s_isLogEnabled) log("Callback cancelled due to missing argument for method: %s.", method);
            return true;
        // The call itself is kept. With the token gone, the processQueue that follows puts a login
        // ahead of it, and the retry carries the new token.
        case kCloudErrorInvalidToken:
            if (s_isLogEnabled) log("Session closed due to invalid cloud token.");
            m_token.reset();
            return false;
        case kCloudErrorInvalidFBToken:
            if (s_isLogEnabled) log("%s callback cancelled due to invalid FB token.", method);
            post(kFBTokenInvalidNotification, method);
            return true;
        // An unlisted code counts as temporary, so the call is sent again after a growing delay.
        default:
            return false;
    }
}

// The order matters: the request is removed while it is still the current one, then the queue is
// released, and only then can processQueue take the next. After a failure the same request may
// come up again, held back by its delay.
void QVCloudConnector::proceedToNextRequest(bool succeeded) {
    if (succeeded) m_queue->removeCurrentRequest();
    m_queue->currentRequestIsFinished();
    processQueue();
}

void QVCloudConnector::checkForNIDChange(engine::Dictionary* identity) {
    const auto* id = identity ? identity->get<engine::String>("id") : nullptr;
    // Only the id decides: with the same one, a changed device or name is ignored.
    if (!id || id->getValue() == m_userDataDocument->getNID()) return;

    if (const auto* device = identity->get<engine::String>("device")) {
        QVSharedInfos::setDevice(device->getValue());
        m_userDataDocument->setDevice(device->getValue());
    }
    if (const auto* name = identity->get<engine::String>("name")) m_userDataDocument->setUserName(name->getValue());
    QVSharedInfos::setNID(id->getValue());
    m_userDataDocument->setNID(id->getValue());
    m_userDataDocument->save(false);

    // The token belongs to the old identity. Dropping it before anything is queued below makes
    // those requests wait for a login under the new one.
    m_token.reset();
    // Must precede synchronize, which does nothing while an earlier synchronisation is under way.
    abandonSynchronization();
    // Registers the device's notification token again, now for the new identity; there may be none
    // yet.
    if (const char* token = QVNotification::sharedManager()->getToken()) {
        addAndProcessRequest(createRequest(setNotificationToken(token), false));
    }
    synchronize();
}

void QVCloudConnector::sendRemoteNotificationToken(engine::String* token) {
    // Null, from a notification without a text object, is ignored.
    if (token) addAndProcessRequest(createRequest(setNotificationToken(token->getValue()), false));
}

}  // namespace qv
