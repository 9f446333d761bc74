#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/src/network/googleanalytics/QVGoogleAnalyticsTransaction.h"

namespace qv {

/// Hands analytics to the host, one message an operation. An absent argument is left out of the message.
class QVGoogleAnalyticsTracker {
public:
    static QVGoogleAnalyticsTracker* sharedTracker();

    void sendView(const std::string& screen);
    void sendEvent(const char* category, const char* action, const char* label,
                   std::optional<std::uint64_t> value = {});
    /// `transaction` must not be null.
    void sendTransaction(QVGoogleAnalyticsTransaction* transaction);
    void setCustomDimension(unsigned index, const char* dimension);
    void setCustomMetric(unsigned index, std::optional<std::int64_t> metric);
    void sendSocial(const std::string& network, const std::string& action, const char* target);
};

}  // namespace qv
