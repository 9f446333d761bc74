#pragma once

#include <json/value.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "framework/src/data/CompactJson.h"

namespace qv {

/// Receives a call's reply as compact JSON, written on the HTTP worker. It keeps nobody alive, and may be empty.
using QVCloudCallback = std::function<void(const std::string& reply)>;
/// Reads the call's share of a reply on the HTTP worker, into what its receiver takes. It reaches nothing but its
/// argument, since it runs beside the main thread.
using QVCloudReader = std::function<std::shared_ptr<void>(const compact::Value& reply)>;
/// Takes on the main thread what the reader made of the reply.
using QVCloudReceiver = std::function<void(void* result)>;

/// One remote method with its parameters, and how its reply is read: the reply is parsed once, on the HTTP worker,
/// which hands each call what its reader took from it.
class QVCloudCall {
public:
    QVCloudCall(std::string method, Json::Value params, QVCloudCallback callback = {});

    /// A call whose reply `read` turns on the worker into what `take` receives on the main thread.
    template <class Result>
    static QVCloudCall reading(std::string method, Json::Value params, Result (*read)(const compact::Value& reply),
                               std::function<void(Result& result)> take) {
        QVCloudCall call(std::move(method), std::move(params));
        call.m_reader = [read](const compact::Value& reply) { return std::make_shared<Result>(read(reply)); };
        call.m_receiver = [take = std::move(take)](void* result) { take(*static_cast<Result*>(result)); };
        return call;
    }

    const std::string& getMethod() const { return m_method; }
    const Json::Value& getParams() const { return m_params; }
    /// Both empty for a call whose reply nobody reads.
    const QVCloudReader& getReader() const { return m_reader; }
    const QVCloudReceiver& getReceiver() const { return m_receiver; }

    /// Bytes; 0 for as long as any reply may be. A reply to a request of such calls alone takes their sum.
    std::size_t getMaxReplyBytes() const { return m_maxReplyBytes; }
    void setMaxReplyBytes(std::size_t bytes) { m_maxReplyBytes = bytes; }

    /// A saved call goes into the queue file, provided that its request is saved too.
    bool getIsSaved() const { return m_isSaved; }
    void setIsSaved(bool isSaved) { m_isSaved = isSaved; }
    bool getIsDone() const { return m_isDone; }
    void markAsDone() { m_isDone = true; }

    /// "method=name&key=value&...". Only integers, texts and booleans have a value in this form.
    std::string convertParametersForSingleRequest() const;
    Json::Value convertParametersForBatchRequest() const;

private:
    std::string m_method;
    Json::Value m_params;
    QVCloudReader m_reader;
    QVCloudReceiver m_receiver;
    std::size_t m_maxReplyBytes = 0;
    bool m_isSaved = false;
    bool m_isDone = false;
};

}  // namespace qv
