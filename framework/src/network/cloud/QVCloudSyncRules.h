#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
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
/// lacks is put to the player rather than answered with a push. Progress that the local copy lacks only by `shared`
/// stamps (`QVCloudUserDataDocument::markSharedProgress`) is taken unasked, unless it is to be pushed: a copy that
/// lacks such progress makes it again by itself.
inline PulledCopyFate judgePulledCopy(bool isConflict, const std::optional<std::vector<std::int64_t>>& local,
                                      const std::optional<std::vector<std::int64_t>>& distant,
                                      std::span<const std::int64_t> shared = {}) {
    // Holds the latest progress of `other`; a copy written without stamps holds something unknown.
    const auto holdsAllOf = [](const auto& copy, const auto& other) {
        return other && (other->empty() || (copy && std::ranges::find(*copy, other->back()) != copy->end()));
    };
    if (holdsAllOf(distant, local)) return PulledCopyFate::kAdopt;
    if (isConflict && holdsAllOf(local, distant)) return PulledCopyFate::kPush;
    if (local && !shared.empty()) {
        std::optional<std::vector<std::int64_t>> own(std::in_place);
        for (const std::int64_t stamp : *local) {
            if (std::ranges::find(shared, stamp) == shared.end()) own->push_back(stamp);
        }
        if (own->size() < local->size() && holdsAllOf(distant, own)) return PulledCopyFate::kAdopt;
    }
    return PulledCopyFate::kAsk;
}

}  // namespace qv
