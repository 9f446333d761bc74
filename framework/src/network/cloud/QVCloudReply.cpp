#include "framework/src/network/cloud/QVCloudReply.h"

#include "framework/src/data/Json.h"

namespace qv {

namespace {

/// The results of a batch's reply, or null when the reply is no batch.
const Json::Value* batchResults(const Json::Value& reply) {
    if (reply["type"] != "call" || reply["method"] != "batch" || !reply.isMember("results") ||
        reply.isMember("error")) {
        return nullptr;
    }
    return &json::array(reply, "results");
}

QVCloudReply::Answer answerOf(const Json::Value& reply) {
    if (!reply.isObject()) return {};
    if (reply.isMember("error")) {
        return {.kind = QVCloudReply::Answer::kError, .errorCode = json::get<int>(reply, "code").value_or(0)};
    }
    return {.kind = QVCloudReply::Answer::kResult, .text = json::compact(reply) + '\n'};
}

}  // namespace

QVCloudReply QVCloudReply::read(std::string_view body, std::size_t callCount) {
    QVCloudReply decoded;
    const Json::Value reply = json::parse(body).value_or(Json::nullValue);
    decoded.isObject = reply.isObject();
    if (!decoded.isObject || callCount == 0) return decoded;

    const Json::Value* results = batchResults(reply);
    if (!results) {
        decoded.answers.push_back(answerOf(reply));
        return decoded;
    }
    for (const Json::Value& result : *results) {
        if (decoded.answers.size() == callCount) break;
        decoded.answers.push_back(answerOf(result));
    }
    return decoded;
}

}  // namespace qv
