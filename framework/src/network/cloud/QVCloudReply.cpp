#include "framework/src/network/cloud/QVCloudReply.h"

#include "framework/src/data/CompactJson.h"
#include "framework/src/network/cloud/QVCloudConnector.h"

namespace qv {

namespace {

QVCloudReply::Answer answerOf(const compact::Value& reply, const QVCloudReader& reader) {
    if (!reply.IsObject()) return {};
    if (compact::member(reply, "error")) {
        return {.kind = QVCloudReply::Answer::kError, .errorCode = compact::getInt(&reply, "code").value_or(0)};
    }
    return {.kind = QVCloudReply::Answer::kResult, .result = reader ? reader(reply) : nullptr};
}

}  // namespace

QVCloudReply QVCloudReply::read(std::string_view body, const std::vector<QVCloudReader>& readers) {
    return readTree(compact::parse(body), readers);
}

QVCloudReply QVCloudReply::read(std::string&& body, const std::vector<QVCloudReader>& readers) {
    std::optional<rapidjson::Document> reply = compact::parse(body);
    // The tree holds copies of the texts, so that the body's memory serves what the readers make.
    std::string().swap(body);
    return readTree(std::move(reply), readers);
}

QVCloudReply QVCloudReply::readTree(std::optional<rapidjson::Document> reply,
                                    const std::vector<QVCloudReader>& readers) {
    QVCloudReply decoded;
    decoded.isObject = reply && reply->IsObject();
    if (!decoded.isObject || readers.empty()) return decoded;

    std::vector<const compact::Value*> replies;
    if (!QVCloudConnector::checkBatch(*reply, replies)) replies.push_back(&*reply);
    for (const compact::Value* each : replies) {
        if (decoded.answers.size() == readers.size()) break;
        decoded.answers.push_back(answerOf(*each, readers[decoded.answers.size()]));
    }
    return decoded;
}

}  // namespace qv
