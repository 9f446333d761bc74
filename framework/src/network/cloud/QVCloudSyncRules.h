#pragma once

#include <cstdint>

namespace qv {

/// Whether a copy pulled on the service's "PULL" must be put to the player instead of replacing the local save.
/// The service weighed the save as it stood when the check was queued. Since then the owner may have saved by itself,
/// which the copy may overwrite, or marked the player's progress (`QVCloudUserDataDocument::markProgress`), which the
/// copy must not overwrite unseen.
constexpr bool isPullContested(std::uint64_t progressMarkWhenChecked, std::uint64_t progressMarkNow) {
    return progressMarkNow != progressMarkWhenChecked;
}

}  // namespace qv
