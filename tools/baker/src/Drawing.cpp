/*
 * Draws a picture's SVG through librsvg, either on a given canvas or into an image of its own.
 * Failures are thrown with the source file and the picture's name.
 */
#include "tools/baker/src/Drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace baker {

void Drawing::paint(cairo_t* canvas) const {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, width, height};
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas, &viewport, &error))
        throw std::runtime_error(file.string() + ": cannot draw " + name + ": " + error->message);
}

Image Drawing::render(double scale) const {
    const int columns = std::max(1, int(std::lround(width * scale)));
    const int rows = std::max(1, int(std::lround(height * scale)));
    return Image::painted(columns, rows, [&](cairo_t* canvas) {
        // Each axis has its own scale. A width of 33 at 0.5 rounds to 17 columns, so x is scaled
        // by 17 / 33 and the drawing reaches the last column.
        cairo_scale(canvas, columns / width, rows / height);
        paint(canvas);
    });
}

}  // namespace baker
