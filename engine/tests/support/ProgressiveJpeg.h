#pragma once

#include <string>

namespace engine {

/// A grey progressive JPEG `side` pixels square: a DC scan, a first AC scan and then `refinementScans` AC refinement
/// scans, each of which codes the whole picture in a dozen bytes. A decoder pays a pass over every block for each.
std::string makeProgressiveJpeg(int side, int refinementScans);

/// `jpeg` with a stray zero byte before its first scan and a marker that has no length, FF 01, before its second,
/// both of which a decoder steps over. A walk over the markers that reads either otherwise finds no scan at all.
std::string hideScans(std::string jpeg);

}  // namespace engine
