#pragma once

#include <optional>
#include <string>

// What the ad server is told, as "key=value&...", every value escaped; nothing when a value cannot be.

namespace qv {

/// The body of a request for an ad.
std::optional<std::string> makeAdFetchForm(int slotId);
/// The query of a click report.
std::optional<std::string> makeAdClickForm(int slotId, const std::string& campaignId);

}  // namespace qv
