#pragma once

#include "tools/baker/src/Drawing.h"
#include "tools/baker/src/Oven.h"

namespace baker {

/// The game picks one of these by the size of its window.
struct AssetSet {
    const char* size;
    double scale;  ///< pixels to a design pixel
    /// Whether the framework's own folders, which come in fewer sizes, have this one.
    bool inFramework = true;

    fs::path folder() const { return std::string("exports/resources-") + size; }
};

/// Largest first, so that the longest jobs start first.
inline constexpr AssetSet kAssetSets[] = {{"xlarge", 1}, {"large", 0.5}, {"medium", 0.375, false}, {"small", 0.25}};

/// Every atlas and loose picture, in every asset set. A loose picture with `{size}` in its path is the framework's and
/// goes to that path outside the sets.
std::vector<Job> artJobs(const std::vector<Drawing>& drawings);

}  // namespace baker
