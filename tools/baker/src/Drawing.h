#pragma once

#include "tools/baker/src/Files.h"
#include "tools/baker/src/Image.h"

namespace baker {

/// One picture of the art sources, as an SVG document that needs nothing else.
struct Drawing {
    std::string name;
    std::string folder;  ///< under the art folder: the name of its atlas, or "pictures"
    fs::path file;
    double width = 0;  ///< design pixels
    double height = 0;
    std::string svg;

    /// Draws it with its top left at the canvas's origin, one unit to a design pixel.
    void paint(cairo_t* canvas) const;
    /// Stretched to fill a whole number of pixels, so that tiles stay opaque up to their edges.
    Image render(double scale) const;
};

}  // namespace baker
