#pragma once

#include "tools/baker/src/Oven.h"

namespace baker {

/// Everything that is baked from the folder of asset sources: art, fonts, sounds, texts, tables and layouts.
std::vector<Job> allJobs(const fs::path& sources);

}  // namespace baker
