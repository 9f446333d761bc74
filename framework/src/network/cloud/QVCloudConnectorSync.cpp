// The connector's side of the synchronisation: it carries the calls, and drops them when the identity changes. The
// rules are QVCloudSynchronization's.

#include <algorithm>

#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"

namespace qv {

namespace {

/// A login or a step of a synchronisation: sent for another account, it would overwrite the wrong save.
bool isBoundToIdentity(const QVCloudRequest& request) {
    return request.getType() == QVCloudRequest::kCloudRequestAuth ||
           std::ranges::any_of(request.getCalls(), QVCloudSynchronization::isStep);
}

}  // namespace

void QVCloudConnector::queueSynchronizationCall(const QVCloudCall& call, bool isFirst) {
    if (!isFirst) return addAndProcessRequest(createRequest(call, false));
    m_queue->addRequestOnTop(createRequest(call, false));
    processQueue();
}

void QVCloudConnector::abandonSynchronization() {
    m_queue->removeWaitingRequests(isBoundToIdentity);
    const QVCloudRequest* inFlight = m_queue->getCurrentRequest();
    m_isReplyUnwanted = inFlight && isBoundToIdentity(*inFlight);
    m_synchronization.abandon();
}

}  // namespace qv
