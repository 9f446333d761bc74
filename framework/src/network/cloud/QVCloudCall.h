#pragma once

#include <json/value.h>

#include <functional>
#include <string>

namespace qv {

/// Receives a call's reply as compact JSON. It keeps nobody alive, and may be empty.
using QVCloudCallback = std::function<void(const std::string& reply)>;

/// One remote method with its parameters.
class QVCloudCall {
public:
    QVCloudCall(std::string method, Json::Value params, QVCloudCallback callback = {});

    const std::string& getMethod() const { return m_method; }
    const Json::Value& getParams() const { return m_params; }
    const QVCloudCallback& getCallback() const { return m_callback; }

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
    QVCloudCallback m_callback;
    bool m_isSaved = false;
    bool m_isDone = false;
};

}  // namespace qv
