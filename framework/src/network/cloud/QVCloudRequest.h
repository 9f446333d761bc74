#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/src/network/cloud/QVCloudCall.h"

namespace qv {

/// One HTTP exchange with the service: a call or a batch of calls, and what to do when it fails. A plain value.
class QVCloudRequest {
public:
    enum QVCloudRequestType { kCloudRequestAuth, kCloudRequestCall };

    explicit QVCloudRequest(QVCloudRequestType type) : m_type(type) {}

    QVCloudRequestType getType() const { return m_type; }
    /// A saved request survives a restart.
    bool getIsSaved() const { return m_isSaved; }
    void setIsSaved(bool isSaved) { m_isSaved = isSaved; }

    bool getMoveToEndOnHTTPError() const { return m_moveToEndOnHTTPError; }
    void setMoveToEndOnHTTPError(bool move) { m_moveToEndOnHTTPError = move; }
    bool getMoveToEndOnBadResponseError() const { return m_moveToEndOnBadResponseError; }
    void setMoveToEndOnBadResponseError(bool move) { m_moveToEndOnBadResponseError = move; }
    bool getMoveToEndOnResponseParsingError() const { return m_moveToEndOnResponseParsingError; }
    void setMoveToEndOnResponseParsingError(bool move) { m_moveToEndOnResponseParsingError = move; }

    void addCall(QVCloudCall call) { m_calls.push_back(std::move(call)); }
    std::vector<QVCloudCall>& getCalls() { return m_calls; }
    const std::vector<QVCloudCall>& getCalls() const { return m_calls; }
    bool isBatch() const { return m_calls.size() > 1; }

    int getRequestStamp() const { return m_requestStamp; }
    void setRequestStamp(int stamp) { m_requestStamp = stamp; }
    /// Seconds to leave between the last reply and this request.
    int getProcessDelay() const { return m_processDelay; }
    void setProcessDelay(int seconds) { m_processDelay = seconds; }

    /// The calls as a form: the single form for one, the batch form for more, an empty text for none. Nothing when a
    /// field cannot be escaped: the request cannot be sent.
    std::optional<std::string> getFormattedRequestData() const;
    std::optional<std::string> makeFormattedBatchRequest() const;

private:
    QVCloudRequestType m_type;
    bool m_isSaved = false;
    bool m_moveToEndOnHTTPError = true;
    bool m_moveToEndOnBadResponseError = true;
    bool m_moveToEndOnResponseParsingError = true;
    std::vector<QVCloudCall> m_calls;
    int m_requestStamp = 0;
    int m_processDelay = 1;
};

}  // namespace qv
