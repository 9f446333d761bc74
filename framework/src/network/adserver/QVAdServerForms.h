#pragma once

#include <string>

// What the ad server is told, as "key=value&...", every value escaped.

namespace qv {

/// The body of a request for an ad.
std::string makeAdFetchForm(int slotId);
/// The query of a click report.
std::string makeAdClickForm(int slotId, const std::string& campaignId);

}  // namespace qv
