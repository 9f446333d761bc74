#pragma once

#include "tools/baker/src/Drawing.h"

namespace baker {

/// The folder of loose pictures, whose names are their paths.
inline constexpr std::string_view kPicturesFolder = "pictures";

/// Every picture under `artFolder`, each with the shapes and styles that it refers to. Throws one message listing all
/// faults: malformed files, ids or pictures defined twice, references to nothing.
std::vector<Drawing> loadDrawings(const fs::path& artFolder);

}  // namespace baker
