#pragma once

#include <string>

namespace qv {

/// The host's install tracking.
class QVAppsFlyer {
public:
    static void notify(const std::string& appId, const std::string& event, const std::string& value);
};

}  // namespace qv
