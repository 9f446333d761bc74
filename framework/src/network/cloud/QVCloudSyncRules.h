#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace qv {

/// What becomes of a copy pulled on the service's "PULL" or "CONFLICT".
enum class PulledCopyFate {
    kAdopt,  ///< It replaces the local save, which holds no progress that it lacks.
    kPush,   ///< The local save replaces it, since it holds all of the copy's progress and more.
    kAsk,    ///< Each holds progress that the other lacks, and the player chooses.
};

/// Judges by the progress stamps of both copies (`QVCloudUserDataDocument::Progress`). The player is asked only when
/// each copy holds progress that the other lacks. The service's word still counts where the device cannot know
/// better: on "PULL" it has vouched that the device holds nothing new, so that a "PULL" over progress that the copy
/// lacks is put to the player rather than answered with a push.
inline PulledCopyFate judgePulledCopy(bool isConflict, const std::optional<std::vector<std::int64_t>>& local,
                                      const std::optional<std::vector<std::int64_t>>& distant) {
    // Holds the latest progress of `other`; a copy written without stamps holds something unknown.
    const auto holdsAllOf = [](const auto& copy, const auto& other) {
        return other && (other->empty() || (copy && std::ranges::find(*copy, other->back()) != copy->end()));
    };
    if (holdsAllOf(distant, local)) return PulledCopyFate::kAdopt;
    return isConflict && holdsAllOf(local, distant) ? PulledCopyFate::kPush : PulledCopyFate::kAsk;
}

}  // namespace qv
