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

QVCloudReply::Answer answerOf(const compact::Value& reply, const QVCloudReader& reader) {
    if (!reply.IsObject()) return {};
    if (compact::member(reply, "error")) {
        return {.kind = QVCloudReply::Answer::kError, .errorCode = compact::getInt(&reply, "code").value_or(0)};
    }
    return {.kind = QVCloudReply::Answer::kResult, .result = reader ? reader(reply) : nullptr};
}

}  // namespace

QVCloudReply QVCloudReply::read(std::string_view body, const std::vector<QVCloudReader>& readers) {
    QVCloudReply decoded;
    const std::optional<rapidjson::Document> reply = compact::parse(body);
    decoded.isObject = reply && reply->IsObject();
    if (!decoded.isObject || readers.empty()) return decoded;

    const compact::Value* results = batchResults(*reply);
    if (!results) {
        decoded.answers.push_back(answerOf(*reply, readers.front()));
        return decoded;
    }
    for (const compact::Value& result : results->GetArray()) {
        if (decoded.answers.size() == readers.size()) break;
        decoded.answers.push_back(answerOf(result, readers[decoded.answers.size()]));
    }
    return decoded;
}

}  // namespace qv
