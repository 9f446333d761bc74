/*
 * Turns a call into either form it can be sent in: escaped text for a request of its own, or a
 * JSON element for a batch, where parameters keep their types and nesting.
 */
#include "framework/src/network/cloud/QVCloudCall.h"

#include "framework/src/utils/Strings.h"

namespace qv {

namespace {

// True becomes "1" and false "0". A list, an object or a real number gives empty text, though its
// name is still sent.
std::string formValue(const Json::Value& value) {
    switch (value.type()) {
        case Json::intValue:
        case Json::stringValue:
            return value.asString();
        case Json::booleanValue:
            return value.asBool() ? "1" : "0";
        default:
            return {};
    }
}

}  // namespace

std::string QVCloudCallback::writeReply(const compact::Value& reply) {
    return compact::write(reply) + '\n';
}

QVCloudCall::QVCloudCall(std::string method, Json::Value params, QVCloudCallback callback)
    : m_method(std::move(method)), m_params(std::move(params)), m_callback(std::move(callback)) {}

std::optional<std::string> QVCloudCall::convertParametersForSingleRequest() const {
    // A queue file read back from the disk may give any names, so they are escaped as the values are.
    std::optional<std::string> form = formField("method", m_method);
    if (!m_params.isObject()) return form;
    for (const std::string& name : m_params.getMemberNames()) {
        // Once a field fails to escape, the form stays empty, so the whole call is refused rather
        // than sent without that field.
        if (!form) break;
        appendFormField(form, name, formValue(m_params[name]));
    }
    return form;
}

Json::Value QVCloudCall::convertParametersForBatchRequest() const {
    Json::Value element;
    element["method"] = m_method;
    element["params"] = m_params;
    return element;
}

}  // namespace qv
