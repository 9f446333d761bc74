#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/src/core/Ref.h"

namespace qv {

class QVHTTPResponse;

/// One GET or POST, and who gets its response.
class QVHTTPRequest : public engine::Object {
public:
    enum HttpRequestType { kHttpGet, kHttpPost, kHttpUnknown };
    using Selector = std::function<void(QVHTTPResponse*)>;
    /// Runs on the worker's thread, so it holds and makes no counted object, and must not throw. It may take the body,
    /// which the response then lacks.
    using Decoder = std::function<std::shared_ptr<const void>(std::string& body)>;

    HttpRequestType getRequestType() const { return m_type; }
    void setRequestType(HttpRequestType type) { m_type = type; }
    const char* getUrl() const { return m_url.c_str(); }
    void setUrl(std::string url) { m_url = std::move(url); }

    const char* getRequestData() const { return m_data.data(); }
    std::size_t getRequestDataSize() const { return m_data.size(); }
    void setRequestData(const char* data, std::size_t size) { m_data.assign(data, data + size); }

    /// Whole lines, such as "Accept: image/png".
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    void setHeaders(std::vector<std::string> headers) { m_headers = std::move(headers); }

    /// Keeps `target` alive until `selector` has had the response. Without a target nobody is called.
    void setResponseCallback(engine::Object* target, Selector selector) {
        m_target = target;
        m_selector = std::move(selector);
    }
    engine::Object* getTarget() const { return m_target; }
    const Selector& getSelector() const { return m_selector; }

    void* getUserData() const { return m_userData; }
    void setUserData(void* userData) { m_userData = userData; }

    bool isThrottleEnabled() const { return m_throttle > 0; }
    std::int64_t getThrottleValue() const { return m_throttle; }
    /// Limits the receiving speed; 0 lifts the limit.
    void setThrottleValue(std::int64_t bytesPerSecond) { m_throttle = bytesPerSecond; }

    /// Bytes. A body that would grow past it abandons the transfer, which then fails; 0 lifts the limit.
    std::size_t getMaxResponseSize() const { return m_maxResponseSize; }
    void setMaxResponseSize(std::size_t bytes) { m_maxResponseSize = bytes; }

    /// A side transfer, such as a picture or an ad, yields to every other request that waits and lasts at most
    /// `QVHTTPClient::kSideTransferSeconds`, so that no host of pictures can hold the cloud's calls.
    bool isSideTransfer() const { return m_isSideTransfer; }
    void setSideTransfer(bool isSideTransfer) { m_isSideTransfer = isSideTransfer; }

    /// Turns the body into what the response's receiver needs, before the response reaches the main thread. It runs
    /// on every response, failed ones included, but not on a transfer that is abandoned.
    const Decoder& getDecoder() const { return m_decoder; }
    void setDecoder(Decoder decoder) { m_decoder = std::move(decoder); }

private:
    HttpRequestType m_type = kHttpUnknown;
    std::string m_url;
    std::string m_data;
    engine::Ref<engine::Object> m_target;
    Selector m_selector;
    void* m_userData = nullptr;
    std::vector<std::string> m_headers;
    std::int64_t m_throttle = 0;
    std::size_t m_maxResponseSize = 0;
    bool m_isSideTransfer = false;
    Decoder m_decoder;
};

}  // namespace qv
