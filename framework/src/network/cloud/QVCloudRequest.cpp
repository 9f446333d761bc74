#include "framework/src/network/cloud/QVCloudRequest.h"

#include "framework/src/data/Json.h"
#include "framework/src/utils/Strings.h"

namespace qv {

std::optional<std::string> QVCloudRequest::getFormattedRequestData() const {
    if (m_calls.empty()) return std::string();
    return isBatch() ? makeFormattedBatchRequest() : m_calls.front().convertParametersForSingleRequest();
}

std::optional<std::string> QVCloudRequest::makeFormattedBatchRequest() const {
    Json::Value batch = Json::arrayValue;
    int id = 0;
    for (const QVCloudCall& call : m_calls) batch.append(call.convertParametersForBatchRequest())["id"] = id++;

    std::string text = json::compact(batch) + '\n';
    if (!escapeValue(text)) return std::nullopt;
    return "method=batch&batch=" + text;
}

}  // namespace qv
