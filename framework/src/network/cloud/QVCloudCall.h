#pragma once

#include <json/value.h>

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/src/data/CompactJson.h"

namespace qv {

/// Reads the call's share of a reply on the HTTP worker, into what its callback takes. It reaches nothing but its
/// argument, since it runs beside the main thread.
using QVCloudReader = std::function<std::shared_ptr<void>(const compact::Value& reply)>;

/// The reader that gives `read`'s result.
template <class Result>
QVCloudReader readerOf(Result (*read)(const compact::Value& reply)) {
    return [read](const compact::Value& reply) { return std::make_shared<Result>(read(reply)); };
}

/// Receives a call's reply, in two steps: its reader takes on the HTTP worker what the call needs of the parsed
/// reply, and `execute` hands that to the receiver on the main thread. So a reply is parsed once, and never by the
/// frame. It keeps nobody alive, and may be empty.
class QVCloudCallback {
public:
    QVCloudCallback() = default;
    /// Receives the reply as compact JSON ending in a line feed, written on the worker.
    template <class Receive>
    requires std::invocable<Receive&, const std::string&> QVCloudCallback(Receive receive)
        : QVCloudCallback(readerOf(&writeReply), [receive = std::move(receive)](void* text) mutable {
              receive(*static_cast<const std::string*>(text));
          }) {}
    /// Receives what `read` made of the reply on the worker.
    template <class Result>
    QVCloudCallback(Result (*read)(const compact::Value& reply), std::function<void(Result& result)> take)
        : QVCloudCallback(readerOf(read),
                          [take = std::move(take)](void* result) { take(*static_cast<Result*>(result)); }) {}
    /// Receives, as an untyped pointer, what `reader` made: the two must agree on its type.
    QVCloudCallback(QVCloudReader reader, std::function<void(void* result)> receiver)
        : m_reader(std::move(reader)), m_receiver(std::move(receiver)) {}

    /// The reply as compact JSON ending in a line feed, as a callback given as a function of the text receives it.
    static std::string writeReply(const compact::Value& reply);

    /// Empty for a callback that reads nothing.
    const QVCloudReader& getReader() const { return m_reader; }
    /// Hands `result`, what the reader made, to the receiver; nothing when either is missing.
    void execute(void* result) const {
        if (m_receiver && result) m_receiver(result);
    }

private:
    QVCloudReader m_reader;
    std::function<void(void* result)> m_receiver;
};

/// One remote method with its parameters, and the callback that receives its reply.
class QVCloudCall {
public:
    QVCloudCall(std::string method, Json::Value params, QVCloudCallback callback = {});

    /// A call whose reply `read` turns on the HTTP worker into what `take` receives on the main thread.
    template <class Result>
    static QVCloudCall reading(std::string method, Json::Value params, Result (*read)(const compact::Value& reply),
                               std::function<void(Result& result)> take) {
        return {std::move(method), std::move(params), QVCloudCallback(read, std::move(take))};
    }

    const std::string& getMethod() const { return m_method; }
    const Json::Value& getParams() const { return m_params; }
    const QVCloudCallback& getCallback() const { return m_callback; }
    /// A saved call goes into the queue file, provided that its request is saved too.
    bool getIsSaved() const { return m_isSaved; }
    void setIsSaved(bool isSaved) { m_isSaved = isSaved; }
    bool getIsDone() const { return m_isDone; }
    void markAsDone() { m_isDone = true; }

    /// Bytes; 0 for as long as any reply may be. A reply to a request of such calls alone takes their sum.
    std::size_t getMaxReplyBytes() const { return m_maxReplyBytes; }
    void setMaxReplyBytes(std::size_t bytes) { m_maxReplyBytes = bytes; }

    /// "method=name&key=value&...". Only integers, texts and booleans have a value in this form. Nothing when a field
    /// cannot be escaped: the call cannot be sent.
    std::optional<std::string> convertParametersForSingleRequest() const;
    Json::Value convertParametersForBatchRequest() const;

private:
    std::string m_method;
    Json::Value m_params;
    QVCloudCallback m_callback;
    bool m_isSaved = false;
    bool m_isDone = false;
    std::size_t m_maxReplyBytes = 0;
};

}  // namespace qv
