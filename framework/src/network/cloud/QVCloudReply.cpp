#include "framework/src/network/cloud/QVCloudReply.h"

#include "framework/src/data/CompactJson.h"

namespace qv {

namespace {

/// The results of a batch's reply, or null when the reply is no batch.
const compact::Value* batchResults(const compact::Value& reply) {
    const auto isText = [&reply](std::string_view key, std::string_view text) {
        return compact::getString(&reply, key) == text;
    };
    if (!isText("type", "call") || !isText("method", "batch") || !compact::member(reply, "results") ||
        compact::member(reply, "error")) {
        return nullptr;
    }
    static const compact::Value kNone(rapidjson::kArrayType);
    const compact::Value* results = compact::array(&reply, "results");
    return results ? results : &kNone;
}

/// `expectedBytes` is room made for the text at once, so that a long one is not copied as it grows.
QVCloudReply::Answer answerOf(const compact::Value& reply, std::size_t expectedBytes = 0) {
    if (!reply.IsObject()) return {};
    if (compact::member(reply, "error")) {
        return {.kind = QVCloudReply::Answer::kError, .errorCode = compact::getInt(&reply, "code").value_or(0)};
    }
    std::string text;
    text.reserve(expectedBytes);
    compact::append(reply, text);
    text += '\n';
    return {.kind = QVCloudReply::Answer::kResult, .text = std::move(text)};
}

}  // namespace

QVCloudReply QVCloudReply::read(std::string_view body, std::size_t callCount) {
    QVCloudReply decoded;
    const std::optional<rapidjson::Document> reply = compact::parse(body);
    decoded.isObject = reply && reply->IsObject();
    if (!decoded.isObject || callCount == 0) return decoded;

    const compact::Value* results = batchResults(*reply);
    if (!results) {
        // The reply of one call, written again, is about as long as it came.
        decoded.answers.push_back(answerOf(*reply, body.size() + 1));
        return decoded;
    }
    for (const compact::Value& result : results->GetArray()) {
        if (decoded.answers.size() == callCount) break;
        decoded.answers.push_back(answerOf(result));
    }
    return decoded;
}

}  // namespace qv
