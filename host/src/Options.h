#pragma once

#include <filesystem>
#include <optional>

#include "engine/src/core/Geometry.h"
#include "engine/src/files/Language.h"

namespace host {

/// The framework's demonstration scenes.
enum class Sample { Billing, Cloud, Analytics };

/// What the command line can ask for.
struct Options {
    engine::Size viewSize = {960, 640};
    bool fullscreen = false;
    std::optional<engine::Language> language;  ///< The user's locale decides when there is none.
    std::filesystem::path dataFolder;          ///< Empty for the user's own, under XDG_DATA_HOME.
    bool offline = false;
    bool verbose = false;
    std::optional<Sample> sample;  ///< Shown in place of the game.

    // For scripted runs only.
    long seed = 0;
    std::optional<double> startTime;  ///< Seconds since 1970; the present when there is none.
};

}  // namespace host
