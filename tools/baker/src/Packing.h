#pragma once

#include "tools/baker/src/Image.h"

namespace baker {

struct PackedImages {
    Image texture;
    std::vector<Rect> places;  ///< in the order of the images
};

/// Packs images into one small texture. Each is surrounded by copies of its own edge, so that filtering neither picks
/// up a neighbour nor opens a seam between tiles.
PackedImages pack(const std::vector<Image>& images);

}  // namespace baker
