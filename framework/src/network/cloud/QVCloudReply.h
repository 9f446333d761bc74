#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/src/network/cloud/QVCloudCall.h"

namespace qv {

/// A reply of the service, read on the HTTP worker's thread into what the connector needs of it on the main thread:
/// whether it is an object at all, and each call's share of it, already read by the call's own reader. The parsed
/// reply stays on the worker, so that a reply costs the main thread nothing in proportion to its size.
struct QVCloudReply {
    /// What the reply says to one call.
    struct Answer {
        enum Kind { kNoObject, kError, kResult };
        Kind kind = kNoObject;
        /// An error's "code"; 0 when it has none.
        int errorCode = 0;
        /// What the call's reader made of a result, for its receiver; null when the call has no reader.
        std::shared_ptr<void> result;
    };

    /// Reads `body` for a request whose calls have these readers, in order. A batch's reply answers its calls in
    /// turn, and any other object answers the first call.
    static QVCloudReply read(std::string_view body, const std::vector<QVCloudReader>& readers);
    /// The same, and frees the body once it is parsed, before the readers begin: a long reply then costs its tree and
    /// what its readers make, not its text as well.
    static QVCloudReply read(std::string&& body, const std::vector<QVCloudReader>& readers);

    bool isObject = false;
    /// In the order of the calls; no more than there are calls, and fewer when the reply answers fewer.
    std::vector<Answer> answers;
    /// The reply as the verbose log shows it, its secrets masked; only when the log was asked for.
    std::optional<std::string> log;

private:
    static QVCloudReply readTree(std::optional<rapidjson::Document> reply, const std::vector<QVCloudReader>& readers);
};

}  // namespace qv
