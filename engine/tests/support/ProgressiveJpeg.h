#pragma once

#include <string>

namespace engine {

/// A grey progressive JPEG `side` pixels square: a DC scan, a first AC scan and then `refinementScans` AC refinement
/// scans, each of which codes the whole picture in a dozen bytes. A decoder pays a pass over every block for each.
std::string makeProgressiveJpeg(int side, int refinementScans);

}  // namespace engine
