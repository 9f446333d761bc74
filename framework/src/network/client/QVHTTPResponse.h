#pragma once

#include <memory>
#include <string>

#include "framework/src/network/client/QVHTTPRequest.h"

namespace qv {

/// What came of a request. A failed transfer has one too, with whatever bytes arrived, unless the body passed the
/// request's limit: then it has none.
class QVHTTPResponse : public engine::Object {
public:
    static constexpr int kNoStatus = -1;

    explicit QVHTTPResponse(QVHTTPRequest* request) : m_request(request) {}

    QVHTTPRequest* getHttpRequest() const { return m_request; }
    /// The body's bytes.
    std::string& getResponseData() { return m_data; }

    /// Whether the transfer worked and its status was 200.
    bool isSucceed() const { return m_isSucceed; }
    void setSucceed(bool isSucceed) { m_isSucceed = isSucceed; }
    int getResponseCode() const { return m_code; }
    void setResponseCode(int code) { m_code = code; }
    /// Whether the body of a reply of status 200 passed the request's limit, which it would pass again if asked for
    /// once more. A reply of another status past the limit is a failed transfer like any other, without its body.
    bool isTooLong() const { return m_isTooLong; }
    void setTooLong(bool isTooLong) { m_isTooLong = isTooLong; }
    const std::string& getErrorBuffer() const { return m_error; }
    void setErrorBuffer(std::string error) { m_error = std::move(error); }
    /// What the request's decoder made of the body; null without a decoder.
    const std::shared_ptr<const void>& getDecodedData() const { return m_decoded; }
    void setDecodedData(std::shared_ptr<const void> decoded) { m_decoded = std::move(decoded); }

private:
    engine::Ref<QVHTTPRequest> m_request;
    bool m_isSucceed = false;
    bool m_isTooLong = false;
    std::string m_data;
    int m_code = kNoStatus;
    std::string m_error;
    std::shared_ptr<const void> m_decoded;
};

}  // namespace qv
