#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// A reply of the service, read on the HTTP worker's thread into what the connector needs of it on the main thread:
/// whether it is an object at all, and each call's share of it, its result already written as its callback receives
/// it. The parsed reply stays on the worker, so that a reply costs the main thread nothing in proportion to its size.
struct QVCloudReply {
    /// What the reply says to one call.
    struct Answer {
        enum Kind { kNoObject, kError, kResult };
        Kind kind = kNoObject;
        /// An error's "code"; 0 when it has none.
        int errorCode = 0;
        /// A result as compact JSON and a line end.
        std::string text;
    };

    /// Reads `body` for a request of `callCount` calls. A batch's reply answers its calls in turn, and any other
    /// object answers the first call.
    static QVCloudReply read(std::string_view body, std::size_t callCount);

    bool isObject = false;
    /// In the order of the calls; no more than there are calls, and fewer when the reply answers fewer.
    std::vector<Answer> answers;
    /// The reply as the verbose log shows it, its secrets masked; only when the log was asked for.
    std::optional<std::string> log;
};

}  // namespace qv
